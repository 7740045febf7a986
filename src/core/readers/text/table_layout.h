// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>

#include "core/readers/text/table_rows.h"

// Where a sheet's table stands, as a teacher lays it out: its columns
// wherever they start (the first filled column of the rows that are not
// keys), after a first column that only numbers the rows (1, 2, 3… or
// 1., 2., 3., in order), or under a heading in its first row (see
// TableWords::isCommonHeading) with only numbers or nothing left of it. A key row (Заглавие, Указание,
// Предаване) starts at its own first filled cell. A table that starts in
// column A without numbering is read as it stands. A row above the table
// that holds one text and nothing else is a heading over the page, such as
// the school's name or the test's: the first one titles a quiz without a
// title row, and the reader passes over the rest.
class TableLayout {
 public:
  // Rows whose cells stand at their columns, from column A. Rows are named
  // by their index: two rows may share a line.
  explicit TableLayout(const QList<TableRow> &rows);

  // The row as the table reader reads it: from its key, or from the
  // phrases' column, with the cells it counts from there; the heading
  // that titles the quiz as a title row.
  TableRow aligned(const TableRow &row, qsizetype index) const;
  // Whether the rows hold a quiz: a title row, a heading row, or at least
  // QuizFileLimits::kMinItems rows with a phrase and a meaning.
  bool holdsQuiz() const { return m_holdsQuiz; }
  // Whether the reader passes over the row at `index`: the heading row over
  // the table, or a heading over the page that does not title the quiz.
  bool isPassedOver(qsizetype index) const;
  // The texts of the headings over the page that the reader passes over,
  // by the rows' indices.
  const QMap<qsizetype, TableCell> &headingsPassedOver() const { return m_headingsPassedOver; }

 private:
  // The column where a key row's key stands; -1 for other rows.
  qsizetype keyColumnOf(const TableRow &row) const;
  // Whether the row at `index` is a heading over the page: it stands above
  // the table and is no key.
  bool isAboveTable(const TableRow &row, qsizetype index) const;
  bool isNumbering(const QList<TableRow> &rows, qsizetype column, qsizetype headingRow) const;
  static qsizetype headingColumnOf(const TableRow &row);
  bool holdsOnlyNumbersLeftOf(const QList<TableRow> &rows, qsizetype column, qsizetype headingRow) const;
  // Sorts the headings over the page into the one that titles the quiz
  // and those passed over.
  void placeHeadingsOverThePage(const QList<TableRow> &rows, bool titled);

  qsizetype m_tableTop = 0;  // the index of the table's first row
  qsizetype m_phraseColumn = 0;
  qsizetype m_headingRow = -1;  // the index of the heading over the table; -1 for none
  qsizetype m_titleRow = -1;    // the index of the heading over the page that titles the quiz; -1 for none
  QMap<qsizetype, TableCell> m_headingsPassedOver;
  bool m_holdsQuiz = false;
};
