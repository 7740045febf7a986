// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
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
  // An item's answer: right or wrong, filled green or red wherever the
  // table is shown.
  enum class Tone { Plain, Right, Wrong };
  Kind kind = Kind::Text;
  // QString, a number (a percent as 0 to 100) or QDateTime.
  QVariant value;
  // The decimals a number or percent shows: "4,33", "72,5 %".
  int decimals = 0;
  Tone tone = Tone::Plain;

  // As the window and a text table show it: "88 %", "13.12.2026 10:31",
  // with a decimal comma.
  QString shown() const;
  // The fill of a right or a wrong answer; invalid for a plain cell.
  QColor fill() const;
};

// Headings over rows of cells.
struct CellTable {
  QStringList headings;
  QList<QList<ClassCell>> rows;

  // How many characters wide `column` is to be for its longest text, up
  // to a bound, with a little room.
  int widthInCharacters(qsizetype column) const;
};

// The class's results as one table, the same in the window, on paper and
// in the saved file: a row per attempt (the learner's № on the class list,
// learner, the ИД on the list, class, date, attempt, right, of, percent,
// the mark when the quiz has a scale, hint, a column per item with ДА, НЕ
// or —, and a note), a row for each learner on the list who handed nothing
// in, then a last row with the share of the class right on each item and
// the class's average mark. № and ИД stand only when the list has them.
// The files that are not in it form a second table of file and reason;
// the item analysis a third, and the test's figures a fourth.
class ClassTable {
 public:
  explicit ClassTable(const ClassResults &results);

  // What stands in the date's cell of a learner who handed nothing in.
  static inline const QString kNothingHandedIn = QStringLiteral("не е предал(а)");
  // The column of what the teacher should look at, beside the name.
  static inline const QString kFlagsHeading = QStringLiteral("Внимание");

  // The table for a learning platform's grade import, or for copying
  // marks by hand: №, Име, ИД, Оценка, Процент, a row for each learner by
  // the attempt that counts.
  static CellTable gradeList(const ClassResults &results);

  // The files set apart as a table of text cells.
  CellTable setApartTable() const;

  // Puts the learners' rows in `order` (their indices, as a sorted view
  // shows them); the share row stays last.
  void orderRows(const QList<int> &order);

  QString title;
  QStringList headings;
  // The learners' rows, then the share row.
  QList<QList<ClassCell>> rows;
  QStringList setApartHeadings;
  QList<QStringList> setApartRows;
  // A row per phrase: the share right, the wrong meaning chosen most and
  // by how many, the hints taken, the phrase it was swapped with, and
  // "за преговор" below half right.
  CellTable analysis;
  // The test's figures: name, value and what it says.
  CellTable figures;

  // Whether the table has the column "Оценка", and where it, the
  // learner's name and the items' columns stand.
  bool hasMarks = false;
  int markColumn = -1;
  int nameColumn = 0;
  int firstItemColumn = 8;
};
