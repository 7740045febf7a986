// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "core/vocabulary/content.h"

// A test as lines that a table of cases can spell out: "Заглавие: T",
// "Указания: line⏎line⏎" (CR LF shown as ⏎; "Указания: вградените" for the
// embedded test's), "phrase = meaning | explanation line | ... [picture
// file name]" for each item and "- meaning" for each distractor.
QStringList contentDigest(const Content &content);
