// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/readers/text/quiz_file.h"

// Reads the quiz file at `path`: a spreadsheet (.ods, .xlsx) by what it
// holds; GIFT when its name ends in .gift; a tab table when it ends in
// .zorva; a comma, semicolon or tab table when it ends in .csv; and any
// other file as a table when it opens with a title row, as GIFT otherwise. Reads that file and the pictures it names in
// its own folder, nothing else, and never more than QuizFileLimits::kMaxFileBytes + 1 bytes of it. A read on a thread
// whose ReadCancellation is raised stops and gives one problem, that it stopped.
QuizFile readQuizFile(const QString &path);
