// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/result_log.h"

// Debug messages alone, and those only when the rules ask for them.
Q_LOGGING_CATEGORY(resultLog, "zorva.results", QtInfoMsg)
