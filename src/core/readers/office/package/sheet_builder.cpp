// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/package/sheet_builder.h"

#include <algorithm>
#include <functional>

#include "core/model/limits.h"

namespace {

// What QString::trimmed() takes away.
bool isBlank(QChar c) { return c.isSpace(); }

}  // namespace

// The row's line is clamped so that it fits an int, while m_number keeps the real number so that
// isDone() and endRow() can tell a row past QuizFileLimits::kMaxRowNumber; cellCount starts at 0,
// which marks the row empty.
void SheetBuilder::startRow(qint64 number) {
  m_number = number;
  m_row = {int(std::min<qint64>(number, QuizFileLimits::kMaxRowNumber)), {}, 0};
}

// Cells past the last row number, or with no repeat, are dropped; a cell blank after trimming is
// never counted, so a row of only blank cells keeps cellCount 0 and endRow() drops it.
void SheetBuilder::addCell(qint64 column, const QString &text, qint64 repeat) {
  if (column >= QuizFileLimits::kMaxRowNumber || repeat < 1) return;
  const QString kept = keptText(text);
  if (kept.isEmpty()) return;
  // For example, column 2 with repeat 10 gives end 12 and cellCount 12, but only cells 0 to 7 are
  // kept: 0 and 1 stay empty and 2 to 7 hold the text.
  const qint64 end = std::min<qint64>(column + repeat, QuizFileLimits::kMaxRowNumber);
  m_row.cellCount = std::max<qsizetype>(m_row.cellCount, end);
  const qint64 keptEnd = std::min<qint64>(end, kMaxColumns);
  while (m_row.cells.size() < keptEnd) m_row.cells.append({QString(), m_row.line});
  for (qint64 index = column; index < keptEnd; ++index) m_row.cells[index].text = kept;
}

void SheetBuilder::endRow(qint64 repeat) {
  // An empty row, a row after the sheet is done, and a comment row whose first kept cell begins
  // with '#' add nothing.
  if (m_row.cellCount == 0 || isDone() || m_row.cells.constFirst().text.startsWith(u'#')) return;
  for (qint64 copy = 0; copy < repeat && m_number + copy <= QuizFileLimits::kMaxRowNumber; ++copy) {
    if (m_rows.size() == QuizFileLimits::kMaxSheetRows) {
      m_overfull = true;
      return;
    }
    TableRow row = m_row;
    row.line = int(m_number + copy);
    for (TableCell &cell : row.cells) cell.line = row.line;
    m_rows.append(row);
  }
}

bool SheetBuilder::isDone() const { return m_overfull || m_number > QuizFileLimits::kMaxRowNumber; }

// A fault the caller passes wins over Overfull, and Overfull wins over Empty; rows are handed on
// only when there is no fault.
Sheet SheetBuilder::sheet(Sheet::Fault fault) const {
  if (fault == Sheet::Fault::None && m_overfull) fault = Sheet::Fault::Overfull;
  if (fault == Sheet::Fault::None && m_rows.isEmpty()) fault = Sheet::Fault::Empty;
  return fault == Sheet::Fault::None ? Sheet{fault, m_rows} : Sheet{fault, {}};
}

void SheetBuilder::appendCapped(QString &cell, QStringView text, qsizetype cap) {
  if (cell.isEmpty()) text = text.sliced(std::find_if_not(text.cbegin(), text.cend(), isBlank) - text.cbegin());
  const qsizetype room = std::max<qsizetype>(0, cap - cell.size());
  cell += text.first(std::min(text.size(), room));
  // The '…' is written only when something other than blanks was cut: with cap 5, cell "abc" and
  // text "de f", room is 2, the cell becomes "abcde", and the cut " f" turns it into "abcd…".
  if (text.size() > room && std::any_of(text.cbegin() + room, text.cend(), std::not_fn(isBlank))) cell.back() = u'…';
}

void SheetBuilder::appendSpaces(QString &cell, qint64 count, qsizetype cap) {
  // No spaces go into an empty cell, just as appendCapped() drops blanks at a cell's start.
  if (!cell.isEmpty() && count > 0)
    cell.resize(cell.size() + std::min<qint64>(count, std::max<qsizetype>(0, cap - cell.size())), u' ');
}

qint64 SheetBuilder::countOf(QStringView value) {
  bool ok = false;
  const qint64 count = value.toLongLong(&ok);
  // A value that is not a number, or is zero or negative, counts as 1.
  return ok && count > 0 ? std::min<qint64>(count, QuizFileLimits::kMaxRowNumber) : 1;
}

QString SheetBuilder::keptText(const QString &text) {
  QString kept = text.trimmed();
  if (kept.size() > kMaxKeptText) {
    kept.truncate(kMaxKeptText);
    // The last kept unit becomes '…', so the text stays kMaxKeptText long.
    kept.back() = u'…';
  }
  return kept;
}
