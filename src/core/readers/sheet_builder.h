#pragma once

#include <QList>
#include <QString>

#include "core/readers/sheet.h"
#include "core/readers/table_rows.h"
#include "core/vocabulary/limits.h"

// Gathers the filled rows of a spreadsheet's sheet as the table reader reads
// them: each row with its number in the sheet as its line, its first
// TableRows::kMaxCells cells and the count of cells up to its last filled
// one. Rows and cells a sheet repeats (LibreOffice writes a run of equal
// rows or cells once) are counted out, filled ones expanded, so a run of a
// million empty rows costs one step. A row whose first cell begins with '#'
// is a comment, as in a table saved as text. It keeps at most
// QuizFileLimits::kMaxSheetRows filled rows and then counts the sheet
// overfull.
class SheetBuilder {
 public:
  // Starts the row numbered `number` (from 1); rows past
  // QuizFileLimits::kMaxRowNumber are dropped.
  void startRow(qint64 number);
  // The cell at `column` (from 0) and the `repeat` - 1 cells after it, all
  // holding `text`.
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

  // Appends `text` to a cell's `cell`, up to kMaxCellText characters: a
  // cell longer than any field may be is reported as too long, whatever
  // its length, so the rest is never kept.
  static void appendCapped(QString &cell, QStringView text);
  static constexpr qsizetype kMaxCellText = 16 * QuizFileLimits::kMaxCellChars;

 private:
  QList<TableRow> m_rows;
  TableRow m_row{0, {}, 0};
  qint64 m_number = 0;
  bool m_overfull = false;
};
