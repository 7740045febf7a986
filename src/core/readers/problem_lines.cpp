// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/problem_lines.h"

#include "core/model/problem.h"

using namespace Qt::Literals::StringLiterals;

// Formats the problems in the order given, without sorting; a problem that names its own file,
// such as one from a class list, is shown under that name rather than `file`.
QStringList problemLines(const QString &file, const QList<Problem> &problems) {
  QStringList lines;
  for (const Problem &problem : problems) {
    const QString &where = problem.file.isEmpty() ? file : problem.file;
    // A line of 0 or less marks a note about the whole file, such as ProblemList's closing note,
    // so it prints as "quiz.csv: message".
    lines << (problem.line > 0 ? u"%1:%2: %3"_s.arg(where, QString::number(problem.line), problem.message)
                               : u"%1: %2"_s.arg(where, problem.message));
  }
  return lines;
}
