// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "core/readers/text/table_rows.h"

// Where a sheet's table stands, as a teacher lays it out: its columns
// wherever they start (the first filled column of the rows that are not
// keys), after a first column that only numbers the rows (1, 2, 3… or
// 1., 2., 3., in order), or under a heading in its first row (see
// TableWords::isCommonHeading) with only numbers or nothing left of it. A key row (Заглавие, Указание,
// Предаване) starts at its own first filled cell. A table that starts in
// column A without numbering is read as it stands.
class TableLayout {
 public:
  // Rows whose cells stand at their columns, from column A. Rows are named
  // by their index: two rows may share a line.
  explicit TableLayout(const QList<TableRow> &rows);

  // The row as the table reader reads it: from its key, or from the
  // phrases' column, with the cells it counts from there.
  TableRow aligned(const TableRow &row) const;
  // Whether the rows hold a quiz: a title row, a heading row, or at least
  // QuizFileLimits::kMinItems rows with a phrase and a meaning.
  bool holdsQuiz() const { return m_holdsQuiz; }
  // Whether the row at `index` is the heading over the table, which the
  // reader passes over.
  bool isHeading(qsizetype index) const { return index == m_headingRow; }

 private:
  // The column where a key row's key stands; -1 for other rows.
  qsizetype keyColumnOf(const TableRow &row) const;
  static bool isNumbering(const QList<TableRow> &rows, qsizetype column, qsizetype headingRow);
  static qsizetype headingColumnOf(const TableRow &row);
  static bool holdsOnlyNumbersLeftOf(const QList<TableRow> &rows, qsizetype column, qsizetype headingRow);

  qsizetype m_phraseColumn = 0;
  qsizetype m_headingRow = -1;  // the index of the heading over the table; -1 for none
  bool m_holdsQuiz = false;
};
