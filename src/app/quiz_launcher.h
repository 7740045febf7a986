// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Runs a quiz until the learner ends it: the embedded quiz when `file` is
// empty, else the quiz in `file`, chosen among its questions when it holds
// several. A file that cannot be run shows its problems in an error window
// and on standard error. Results are handed in to `handInFolder` when it
// is given, else where the quiz says. Returns the exit status: 0, or 1 for
// a bad file.
int runQuiz(const QString &file, const QString &handInFolder = {});
