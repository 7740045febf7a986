// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/text/table_layout.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/model/limits.h"
#include "core/readers/text/table_words.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The column of a row's first filled cell among those it keeps; -1 when
// none is.
qsizetype firstFilledOf(const TableRow &row) {
  const auto filled =
      std::find_if(row.cells.cbegin(), row.cells.cend(), [](const TableCell &cell) { return !cell.text.isEmpty(); });
  return filled == row.cells.cend() ? -1 : filled - row.cells.cbegin();
}

const TableCell &cellAt(const TableRow &row, qsizetype column) {
  static const TableCell empty{{}, 0};
  return column >= 0 && column < row.cells.size() ? row.cells.at(column) : empty;
}

bool isKeyRow(const TableRow &row) {
  const qsizetype first = firstFilledOf(row);
  return first >= 0 && TableWords::isKey(row.cells.at(first));
}

// The index of the table's first row: the first row that is no key and has
// two filled cells or more. The rows above it hold keys and lone texts; 0
// when no row has two filled cells, as then no text is above a table.
qsizetype tableTopOf(const QList<TableRow> &rows) {
  const auto top = std::find_if(rows.cbegin(), rows.cend(), [](const TableRow &row) {
    const qsizetype first = firstFilledOf(row);
    return first >= 0 && row.cellCount > first + 1 && !isKeyRow(row);
  });
  return top == rows.cend() ? 0 : top - rows.cbegin();
}

// A row's number as a teacher writes it: "7", "7." or "7)"; 0 otherwise.
int rowNumberOf(const QString &text) {
  static const QRegularExpression number(u"^(\\d{1,4})[.)]?$"_s);
  const QRegularExpressionMatch match = number.match(text);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

TableLayout::TableLayout(const QList<TableRow> &rows) : m_tableTop(tableTopOf(rows)) {
  qsizetype start = -1;
  bool titled = false;
  qsizetype top = -1;  // the first row of the table that is no key
  for (qsizetype index = 0; index < rows.size(); ++index) {
    const TableRow &row = rows.at(index);
    const qsizetype first = firstFilledOf(row);
    if (first >= 0 && TableWords::isKey(row.cells.at(first))) {
      titled = titled || TableWords::isTitle(row.cells.at(first));
    } else if (first >= 0 && index >= m_tableTop) {
      start = start < 0 ? first : std::min(start, first);
      top = top < 0 ? index : top;
    }
  }
  placeHeadingsOverThePage(rows, titled);
  start = std::max<qsizetype>(start, 0);
  const qsizetype heading = top >= 0 ? headingColumnOf(rows.at(top)) : -1;
  const qsizetype headingRow = heading >= 0 ? top : -1;
  if (heading >= 0 && holdsOnlyNumbersLeftOf(rows, heading, headingRow)) {
    m_phraseColumn = heading;
    m_headingRow = headingRow;
  } else {
    m_phraseColumn = isNumbering(rows, start, headingRow) ? start + 1 : start;
  }
  const auto items = std::count_if(rows.cbegin(), rows.cend(), [this](const TableRow &row) {
    return keyColumnOf(row) < 0 && !cellAt(row, m_phraseColumn).text.isEmpty() &&
           !cellAt(row, m_phraseColumn + 1).text.isEmpty();
  });
  m_holdsQuiz = titled || m_headingRow >= 0 || items >= QuizFileLimits::kMinItems;
}

void TableLayout::placeHeadingsOverThePage(const QList<TableRow> &rows, bool titled) {
  for (qsizetype index = 0; index < m_tableTop; ++index) {
    if (!isAboveTable(rows.at(index), index)) continue;
    if (!titled && m_titleRow < 0)
      m_titleRow = index;
    else
      m_headingsPassedOver.insert(index, rows.at(index).cells.at(firstFilledOf(rows.at(index))));
  }
}

bool TableLayout::isPassedOver(qsizetype index) const {
  return index == m_headingRow || m_headingsPassedOver.contains(index);
}

bool TableLayout::isAboveTable(const TableRow &row, qsizetype index) const {
  return index < m_tableTop && firstFilledOf(row) >= 0 && !isKeyRow(row);
}

TableRow TableLayout::aligned(const TableRow &row, qsizetype index) const {
  if (index == m_titleRow) {
    const TableCell &title = row.cells.at(firstFilledOf(row));
    return {row.line, {{u"Заглавие"_s, title.line}, title}, 2};
  }
  const qsizetype key = keyColumnOf(row);
  const qsizetype from = key >= 0 ? key : m_phraseColumn;
  if (from == 0) return row;
  return {row.line, row.cells.mid(std::min(from, row.cells.size()), TableRows::kMaxCells),
          std::max<qsizetype>(0, row.cellCount - from)};
}

// A key counts where the phrases or a column before them could stand, so
// that a meaning that reads "Заглавие" stays a meaning.
qsizetype TableLayout::keyColumnOf(const TableRow &row) const {
  const qsizetype first = firstFilledOf(row);
  return first >= 0 && first <= m_phraseColumn && TableWords::isKey(row.cells.at(first)) ? first : -1;
}

// A column numbers the rows when the table's rows that have something in
// it, but no key, hold 1, 2, 3… in order there, each with a meaning two columns
// on. The heading, the row at `headingRow`, may name the column as it
// likes.
bool TableLayout::isNumbering(const QList<TableRow> &rows, qsizetype column, qsizetype headingRow) const {
  int expected = 1;
  for (qsizetype index = m_tableTop; index < rows.size(); ++index) {
    const TableRow &row = rows.at(index);
    const TableCell &cell = cellAt(row, column);
    if (cell.text.isEmpty() || index == headingRow || (firstFilledOf(row) == column && TableWords::isKey(cell)))
      continue;
    if (rowNumberOf(cell.text) != expected || cellAt(row, column + 2).text.isEmpty()) return false;
    ++expected;
  }
  return expected > QuizFileLimits::kMinItems;
}

// The column of the phrase word of a heading in `row`; -1 when it is no
// heading.
qsizetype TableLayout::headingColumnOf(const TableRow &row) {
  for (qsizetype column = 0; column + 1 < row.cells.size(); ++column) {
    if (TableWords::isCommonHeading(row.cells.at(column), row.cells.at(column + 1))) return column;
  }
  return -1;
}

// Whether every row of the table that is neither a key nor the heading
// holds nothing left of `column` but row numbers.
bool TableLayout::holdsOnlyNumbersLeftOf(const QList<TableRow> &rows, qsizetype column, qsizetype headingRow) const {
  for (qsizetype index = m_tableTop; index < rows.size(); ++index) {
    const TableRow &row = rows.at(index);
    const qsizetype first = firstFilledOf(row);
    if (first < 0 || first >= column || index == headingRow || TableWords::isKey(row.cells.at(first))) continue;
    for (qsizetype i = first; i < column; ++i) {
      if (!row.cells.at(i).text.isEmpty() && rowNumberOf(row.cells.at(i).text) == 0) return false;
    }
  }
  return true;
}
