// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/class_summary.h"

#include <QLocale>
#include <QSet>
#include <QStringList>
#include <cmath>

#include "core/classwork/class_results.h"
#include "core/model/mark_scale.h"

using namespace Qt::Literals::StringLiterals;

ClassSummary ClassSummary::of(const ClassResults &results) {
  ClassSummary summary;
  QSet<QString> learners;
  int percents = 0;
  int marks = 0;
  int marked = 0;
  for (const ClassRow &row : results.rows) {
    learners.insert(row.learnerKey);
    if (!row.isLatest()) continue;
    ++summary.handedIn;
    percents += row.sheet.result.percent;
    // A mark read from a file without the quiz is the file's word: one
    // off the scale counts for nothing.
    if (const int mark = row.sheet.result.mark; mark >= MarkScale::kLowestMark && mark <= MarkScale::kHighestMark) {
      marks += mark;
      ++marked;
      ++summary.markCounts[mark - MarkScale::kLowestMark];
    }
  }
  summary.learners = int(learners.size());
  if (summary.handedIn) summary.averagePercent = int(std::lround(double(percents) / summary.handedIn));
  if (marked) summary.averageMark = double(marks) / marked;
  return summary;
}

QString ClassSummary::averageMarkText() const {
  return hasMarks() ? QLocale(QLocale::Bulgarian).toString(averageMark, 'f', 2) : QString();
}

QString ClassSummary::line() const {
  QString line = u"Предали: %1 от %2."_s.arg(handedIn).arg(learners);
  if (handedIn) line += u" Среден резултат: %1 %."_s.arg(averagePercent);
  if (hasMarks()) line += u" Среден успех: %1."_s.arg(averageMarkText());
  return line;
}

QString ClassSummary::markCountsLine() const {
  QStringList counts;
  for (int mark = MarkScale::kLowestMark; mark <= MarkScale::kHighestMark; ++mark)
    counts << u"%1: %2"_s.arg(MarkScale::nameOf(mark)).arg(markCounts.at(mark - MarkScale::kLowestMark));
  return counts.join(u", "_s);
}
