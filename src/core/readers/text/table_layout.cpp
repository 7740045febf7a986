// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/text/table_layout.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/readers/text/table_words.h"
#include "core/vocabulary/limits.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The column of a row's first filled cell among those it keeps; -1 when
// none is.
qsizetype firstFilledOf(const TableRow &row) {
  const auto filled = std::find_if(row.cells.cbegin(), row.cells.cend(),
                                   [](const TableCell &cell) { return !cell.text.isEmpty(); });
  return filled == row.cells.cend() ? -1 : filled - row.cells.cbegin();
}

const TableCell &cellAt(const TableRow &row, qsizetype column) {
  static const TableCell empty{{}, 0};
  return column >= 0 && column < row.cells.size() ? row.cells.at(column) : empty;
}

// A row's number as a teacher writes it: "7", "7." or "7)"; 0 otherwise.
int rowNumberOf(const QString &text) {
  static const QRegularExpression number(u"^(\\d{1,4})[.)]?$"_s);
  const QRegularExpressionMatch match = number.match(text);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

TableLayout::TableLayout(const QList<TableRow> &rows) {
  qsizetype start = -1;
  bool titled = false;
  const TableRow *top = nullptr;  // the first row that is no key
  for (const TableRow &row : rows) {
    const qsizetype first = firstFilledOf(row);
    if (first >= 0 && TableWords::isKey(row.cells.at(first))) {
      titled = titled || TableWords::isTitle(row.cells.at(first));
    } else if (first >= 0) {
      start = start < 0 ? first : std::min(start, first);
      top = top != nullptr ? top : &row;
    }
  }
  start = std::max<qsizetype>(start, 0);
  const qsizetype heading = top != nullptr ? headingColumnOf(*top) : -1;
  const int headingLine = heading >= 0 ? top->line : 0;
  if (heading >= 0 && holdsOnlyNumbersLeftOf(rows, heading, headingLine)) {
    m_phraseColumn = heading;
    m_headingLine = headingLine;
  } else {
    m_phraseColumn = isNumbering(rows, start, headingLine) ? start + 1 : start;
  }
  const auto items = std::count_if(rows.cbegin(), rows.cend(), [this](const TableRow &row) {
    return keyColumnOf(row) < 0 && !cellAt(row, m_phraseColumn).text.isEmpty() &&
           !cellAt(row, m_phraseColumn + 1).text.isEmpty();
  });
  m_holdsQuiz = titled || m_headingLine > 0 || items >= QuizFileLimits::kMinItems;
}

TableRow TableLayout::aligned(const TableRow &row) const {
  const qsizetype key = keyColumnOf(row);
  const qsizetype from = key >= 0 ? key : m_phraseColumn;
  if (from == 0)
    return row;
  return {row.line, row.cells.mid(std::min(from, row.cells.size()), TableRows::kMaxCells),
          std::max<qsizetype>(0, row.cellCount - from)};
}

// A key counts where the phrases or a column before them could stand, so
// that a meaning that reads "Заглавие" stays a meaning.
qsizetype TableLayout::keyColumnOf(const TableRow &row) const {
  const qsizetype first = firstFilledOf(row);
  return first >= 0 && first <= m_phraseColumn && TableWords::isKey(row.cells.at(first)) ? first : -1;
}

// A column numbers the rows when the rows that have something in it, but
// no key, hold 1, 2, 3… in order there, each with a meaning two columns
// on. The heading row on line `headingLine` may name the column as it
// likes.
bool TableLayout::isNumbering(const QList<TableRow> &rows, qsizetype column, int headingLine) {
  int expected = 1;
  for (const TableRow &row : rows) {
    const TableCell &cell = cellAt(row, column);
    if (cell.text.isEmpty() || row.line == headingLine || (firstFilledOf(row) == column && TableWords::isKey(cell)))
      continue;
    if (rowNumberOf(cell.text) != expected || cellAt(row, column + 2).text.isEmpty())
      return false;
    ++expected;
  }
  return expected > QuizFileLimits::kMinItems;
}

// The column of the phrase word of a heading in `row`; -1 when it is no
// heading.
qsizetype TableLayout::headingColumnOf(const TableRow &row) {
  for (qsizetype column = 0; column + 1 < row.cells.size(); ++column) {
    if (TableWords::isCommonHeading(row.cells.at(column), row.cells.at(column + 1)))
      return column;
  }
  return -1;
}

// Whether every row that is neither a key nor the heading holds nothing
// left of `column` but row numbers.
bool TableLayout::holdsOnlyNumbersLeftOf(const QList<TableRow> &rows, qsizetype column, int headingLine) {
  return std::all_of(rows.cbegin(), rows.cend(), [column, headingLine](const TableRow &row) {
    const qsizetype first = firstFilledOf(row);
    if (first < 0 || first >= column || row.line == headingLine || TableWords::isKey(row.cells.at(first)))
      return true;
    for (qsizetype i = first; i < column; ++i) {
      if (!row.cells.at(i).text.isEmpty() && rowNumberOf(row.cells.at(i).text) == 0)
        return false;
    }
    return true;
  });
}
