// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/content.h"

// The quiz that ships with the program: 25 Bulgarian idioms and meanings.
const Content &embeddedContent();
