// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/class_summary.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "core/classwork/class_results.h"
#include "core/model/mark_scale.h"

using namespace Qt::Literals::StringLiterals;

// Walks the rows once: a row not handed in adds only its simplified name to missing, and each
// counting attempt adds to the count, the percent sum and, when its mark is on the scale, the mark
// tallies.
ClassSummary ClassSummary::of(const ClassResults &results) {
  ClassSummary summary;
  int percents = 0;
  int marks = 0;
  int marked = 0;
  for (const ClassRow &row : results.rows) {
    if (!row.handedIn) summary.missing << row.sheet.learner.name.simplified();
    if (!row.isLatest()) continue;
    ++summary.handedIn;
    percents += row.sheet.result.percent;
    // A mark read from a file without the quiz is the file's word: one
    // off the scale counts for nothing.
    if (const int mark = row.sheet.result.mark; MarkScale::isOnScale(mark)) {
      marks += mark;
      ++marked;
      // The slot is the mark less the scale's lowest mark.
      ++summary.markCounts[mark - MarkScale::kLowestMark];
    }
  }
  if (results.classList.isGiven()) summary.learners = int(results.classList.members.size());
  // The guard keeps an empty class from dividing by zero; the average rounds to nearest, so 215
  // over 3 attempts (71.67) becomes 72.
  if (summary.handedIn) summary.averagePercent = int(std::lround(double(percents) / summary.handedIn));
  // With no marked attempt averageMark stays 0, which hasMarks reads as no marks.
  if (marked) summary.averageMark = double(marks) / marked;
  return summary;
}

QString ClassSummary::averageMarkText() const {
  return hasMarks() ? QLocale(QLocale::Bulgarian).toString(averageMark, 'f', 2) : QString();
}

QString ClassSummary::line() const {
  // learners is 0 without a class list, which picks the second wording.
  QString line = learners ? u"Предали: %1 от %2."_s.arg(handedIn).arg(learners)
                          : u"Намерени резултати: %1 (без списък на класа не се знае кой не е предал)."_s.arg(handedIn);
  // A long list is cut: the table names every one.
  constexpr qsizetype kNamed = 20;
  // With 23 missing, the first 20 are named and " и още 3" follows.
  if (!missing.isEmpty())
    line += u" Не са предали: %1%2."_s.arg(
        missing.mid(0, kNamed).join(u", "_s),
        missing.size() > kNamed ? u" и още %1"_s.arg(missing.size() - kNamed) : QString());
  if (handedIn) line += u" Среден резултат: %1 %."_s.arg(averagePercent);
  if (hasMarks()) line += u" Среден успех: %1."_s.arg(averageMarkText());
  return line;
}

QString ClassSummary::markCountsLine() const {
  QStringList counts;
  // Every mark of the scale gets an entry, even a zero count.
  for (int mark = MarkScale::kLowestMark; mark <= MarkScale::kHighestMark; ++mark)
    counts << u"%1: %2"_s.arg(MarkScale::nameOf(mark)).arg(markCounts.at(mark - MarkScale::kLowestMark));
  return counts.join(u", "_s);
}
