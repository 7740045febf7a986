// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "core/readers/office/package/sheet.h"
#include "core/readers/text/quiz_file.h"
#include "core/readers/text/table_rows.h"

// What every reader promises for any input, checked on every input the
// fuzz targets get: every problem's and note's line lies within the file,
// problems and notes come in line order, the limits hold, every picture lies
// inside the quiz's folder, a file gives either quizzes or problems, never
// neither, and notes only with quizzes. The broken promise, or the empty
// text. A line is a line of the input's text, or, with `lastLine`, a number
// up to it: a row of a sheet.
QString brokenPromise(const QByteArray &input, const QuizFile &file, const QString &folder, int lastLine = 0);

// What a sheet promises besides: every problem lies on a row of `rows`, the
// rows read, or on none (line 0), whatever line of a cell it is on.
QString problemOffTheRows(const QuizFile &file, const QList<TableRow> &rows);

// Checks what an office reader promises of the `sheet` it made of
// `input`: rows or a fault, never both, at most `maxRows` rows; then reads
// the rows as a quiz and checks the promises above. Stops the program on
// the first broken one, as failOn does.
void checkSheet(const QByteArray &input, const Sheet &sheet, qsizetype maxRows);

// Prints the broken promise with the input and stops the program, so that
// libFuzzer keeps the input as a crash and a replay fails.
void failOn(const QString &brokenPromise, const QByteArray &input);
