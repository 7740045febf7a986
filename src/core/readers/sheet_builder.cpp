/*
 * Builds a sheet's rows from cells reported one at a time: startRow, its addCell calls, then
 * endRow, for each row, and sheet once at the end. Row numbers and columns are capped at
 * QuizFileLimits::kMaxRowNumber, and a row repeated by a count is copied once per repeat, each
 * copy with its own line. Empty rows and rows whose first cell starts with '#' are dropped. Once
 * kMaxSheetRows rows are kept, the next one makes the builder overfull and isDone true.
 */
#include "core/readers/sheet_builder.h"

#include <algorithm>

#include "core/vocabulary/limits.h"

void SheetBuilder::startRow(qint64 number) {
  m_number = number;
  m_row = {int(std::min<qint64>(number, QuizFileLimits::kMaxRowNumber)), {}, 0};
}

void SheetBuilder::addCell(qint64 column, const QString &text, qint64 repeat) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || column >= QuizFileLimits::kMaxRowNumber || repeat < 1)
    return;
  const qint64 end = std::min<qint64>(column + repeat, QuizFileLimits::kMaxRowNumber);
  m_row.cellCount = std::max<qsizetype>(m_row.cellCount, end);
  // Gaps before `column` are filled with empty cells: from no cells, column 2 with repeat 3 gives
  // two empty cells, then three with the text, and cellCount 5; cells stop at TableRows::kMaxCells
  // while cellCount keeps the full width.
  for (qint64 index = m_row.cells.size(); index < std::min<qint64>(end, TableRows::kMaxCells); ++index)
    m_row.cells.append({index >= column ? trimmed : QString(), m_row.line});
}

void SheetBuilder::endRow(qint64 repeat) {
  if (m_row.cellCount == 0 || isDone() || m_row.cells.constFirst().text.startsWith(u'#'))
    return;
  for (qint64 copy = 0; copy < repeat && m_number + copy <= QuizFileLimits::kMaxRowNumber; ++copy) {
    if (m_rows.size() == QuizFileLimits::kMaxSheetRows) {
      m_overfull = true;
      return;
    }
    TableRow row = m_row;
    row.line = int(m_number + copy);
    for (TableCell &cell : row.cells)
      cell.line = row.line;
    m_rows.append(row);
  }
}

bool SheetBuilder::isDone() const { return m_overfull || m_number > QuizFileLimits::kMaxRowNumber; }

Sheet SheetBuilder::sheet(Sheet::Fault fault) const {
  if (fault == Sheet::Fault::None && m_overfull)
    fault = Sheet::Fault::Overfull;
  if (fault == Sheet::Fault::None && m_rows.isEmpty())
    fault = Sheet::Fault::Empty;
  // Rows are given only with no fault, so a faulty sheet never hands back part of its rows.
  return fault == Sheet::Fault::None ? Sheet{fault, m_rows} : Sheet{fault, {}};
}

void SheetBuilder::appendCapped(QString &cell, QStringView text) {
  // The max with 0 appends nothing when the cell already holds kMaxCellText characters.
  cell += text.first(std::min(text.size(), std::max<qsizetype>(0, kMaxCellText - cell.size())));
}
