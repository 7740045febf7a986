// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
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
// the item analysis a third.
class ClassTable {
 public:
  explicit ClassTable(const ClassResults &results);

  // What stands in the date's cell of a learner who handed nothing in.
  static inline const QString kNothingHandedIn = QStringLiteral("не е предал(а)");
  // The column of what the teacher should look at, beside the name.
  static inline const QString kFlagsHeading = QStringLiteral("Внимание");

  // The table for an e-diary's or a learning platform's import: №, Име,
  // ИД, Оценка, Процент, a row for each learner by the latest attempt.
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

  // Whether the table has the column "Оценка", where the learner's name
  // stands, and where the items' columns start.
  bool hasMarks = false;
  int nameColumn = 0;
  int firstItemColumn = 8;
};
