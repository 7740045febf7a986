// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class ClassResults;

// A cell of the class table, typed so that a spreadsheet gets numbers,
// percents and dates it can count and sort, and text where it is text.
struct ClassCell {
  enum class Kind { Text, Number, Percent, DateTime };
  Kind kind = Kind::Text;
  // QString, int (a percent as 0 to 100) or QDateTime.
  QVariant value;

  // As the window and a text table show it: "88 %", "13.12.2026 10:31".
  QString shown() const;
};

// The class's results as one table, the same in the window, on paper and
// in the saved file: a row per attempt (learner, class, date, attempt,
// right, of, percent, the mark when the quiz has a scale, hint, a column
// per item with ДА, НЕ or —, and a note), then a last row with the share
// of the class right on each item and the class's average mark.
// The files that are not in it form a second table of file and reason.
class ClassTable {
 public:
  explicit ClassTable(const ClassResults &results);

  QString title;
  QStringList headings;
  // The learners' rows, then the share row.
  QList<QList<ClassCell>> rows;
  QStringList setApartHeadings;
  QList<QStringList> setApartRows;

  // Whether the table has the column "Оценка", and where the items'
  // columns start.
  bool hasMarks = false;
  int firstItemColumn = 8;
};
