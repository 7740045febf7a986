// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// zorva.handin: the system's own error behind a result or table that could
// not be written, or a hand-in folder that cannot take one, with the path:
// the learner and the teacher are told only its gist. For a maintainer;
// silent unless QT_LOGGING_RULES turns it on: "zorva.handin.debug=true".
Q_DECLARE_LOGGING_CATEGORY(handInLog)
