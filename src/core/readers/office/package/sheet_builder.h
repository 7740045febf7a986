// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "core/model/limits.h"
#include "core/readers/office/package/sheet.h"
#include "core/readers/text/table_rows.h"

// Gathers the filled rows of a spreadsheet's sheet as the table reader reads
// them: each row with its number in the sheet as its line, its first
// kMaxColumns cells and the count of cells up to its last filled one. Rows and cells a sheet repeats (LibreOffice
// writes a run of equal rows or cells once) are counted out, filled ones expanded, so a run of a million empty rows
// costs one step. A row whose first cell begins with '#' is a comment, as in a table saved as text. It keeps at most
// QuizFileLimits::kMaxSheetRows filled rows and then counts the sheet
// overfull.
class SheetBuilder {
 public:
  // Starts the row numbered `number` (from 1); rows past
  // QuizFileLimits::kMaxRowNumber are dropped.
  void startRow(qint64 number);
  // The cell at `column` (from 0) and the `repeat` - 1 cells after it, all
  // holding `text`, in whatever order the cells come.
  void addCell(qint64 column, const QString &text, qint64 repeat = 1);
  // Ends the row, which stands `repeat` times.
  void endRow(qint64 repeat = 1);

  bool isOverfull() const { return m_overfull; }
  // Whether no more rows are taken: the sheet is overfull, or past the last
  // row number.
  bool isDone() const;
  const QList<TableRow> &rows() const { return m_rows; }

  // The sheet of the rows gathered, or `fault` when there is one; a sheet
  // without filled rows is Empty, one with too many Overfull.
  Sheet sheet(Sheet::Fault fault = Sheet::Fault::None) const;

  // Appends `text` to a cell's `cell` as it is read, up to `cap` UTF-16
  // units: blanks at its start are not kept, and a cell cut short ends in
  // '…', so that it stays longer than any field may be however its blanks
  // are trimmed. The rest is never built.
  static void appendCapped(QString &cell, QStringView text, qsizetype cap);
  // Appends `count` spaces the same way, building no more than are kept.
  static void appendSpaces(QString &cell, qint64 count, qsizetype cap);
  // A count an attribute gives of repeated rows, columns or spaces, or of
  // the columns a cell spans: 1 when missing or wrong, and never past the
  // last row a sheet may number.
  static qint64 countOf(QStringView value);
  // The text of a cell as a row keeps it: without the blanks around it,
  // and cut to kMaxKeptText characters, ending in '…', when longer: it is
  // reported as too long whatever its length. A text already kept is
  // shared, not copied.
  static QString keptText(const QString &text);
  // Every character of a field may take two UTF-16 units.
  static constexpr qsizetype kMaxKeptText = 2 * QuizFileLimits::kMaxCellChars + 2;
  // The cap of a cell's text as read, before it is kept: one unit more than
  // is kept, so that a longer text is cut; or, where the text read still
  // holds escapes (Excel's _xHHHH_, seven units for one character), seven
  // times that.
  static constexpr qsizetype kMaxReadText = kMaxKeptText + 1;
  static constexpr qsizetype kMaxEscapedText = 7 * kMaxReadText;
  // The columns a row keeps: a table may start as far as column E, after
  // a column of numbers, and keep its four cells.
  static constexpr qsizetype kMaxColumns = 8;

 private:
  QList<TableRow> m_rows;
  TableRow m_row{0, {}, 0};
  qint64 m_number = 0;
  bool m_overfull = false;
};
