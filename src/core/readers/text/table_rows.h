// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class ProblemList;

struct TableCell {
  QString text;  // without the blanks around it
  int line;      // where the cell begins
};

struct TableRow {
  int line;
  // The first cells, at most TableRows::kMaxCells of them (a sheet's row,
  // before TableLayout aligns it, a few more), so that a row of endless
  // TABs costs no more than a short one.
  QList<TableCell> cells;
  // The number of cells up to the last one that is not empty: the empty
  // cells a spreadsheet writes at the end of a row do not count.
  qsizetype cellCount;
};

// The rows of a table text, cut at a separator (TAB, semicolon or comma)
// and line breaks, as a spreadsheet saves them: a cell that begins with a double quote ends at the next lone
// double quote, holds TABs and line breaks, and has a doubled quote for
// each quote in its text. Empty rows and rows whose first character is '#'
// are passed over. A row whose quotes do not close, or that has text after
// a cell's closing quote, is reported and passed over too.
class TableRows {
 public:
  // The cells a row may have: phrase, meaning, explanation, picture.
  static constexpr qsizetype kMaxCells = 4;

  // `text` with LF line ends.
  TableRows(const QString &text, ProblemList &problems, QChar separator = u'\t');

  // The separator of a table text, one of `candidates`: the first of them
  // that stands, outside quotes, in the first line that is neither empty
  // nor a comment; the first candidate when none does.
  static QChar separatorOf(const QString &text, QStringView candidates);

  // The next row, or false at the end.
  bool next(TableRow &row);

 private:
  // A row, and whether it is whole.
  bool readRow(TableRow &row);
  // Reads a cell and returns whether it is whole. Its text is kept when
  // `keep`; past the cells a row may have, `filled` alone tells whether it
  // has any, at no cost of a copy.
  bool readCell(TableCell &cell, bool keep, bool &filled);
  bool readQuoted(TableCell &cell);
  // Moves on to the TAB or the line break that ends the cell.
  void skipToCellEnd();
  void skipBlanks();
  bool atCellEnd() const;
  void advanceTo(qsizetype position);

  const QString m_text;
  ProblemList &m_problems;
  const QChar m_separator;
  qsizetype m_pos = 0;
  int m_line = 1;
};
