// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/text/table_rows.h"

#include "core/readers/problem_list.h"

using namespace Qt::Literals::StringLiterals;

TableRows::TableRows(const QString &text, ProblemList &problems, QChar separator)
    : m_text(text), m_problems(problems), m_separator(separator) {}

// Only the first line that is not empty and does not start with '#' is scanned. A double quote
// turns quoting on and off, so a candidate inside a quoted cell is not counted. For `"a;b",c` with
// candidates TAB, ';' and ',', the result is ','. A line with no candidate ends the search and
// falls back to the first candidate.
QChar TableRows::separatorOf(const QString &text, QStringView candidates) {
  for (QStringView line : QStringView(text).tokenize(u'\n')) {
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
    bool quoted = false;
    for (QChar c : line) {
      if (c == u'"')
        quoted = !quoted;
      else if (!quoted && candidates.contains(c))
        return c;
    }
    break;
  }
  return candidates.first();
}

// A '#' comments a line out only at the start of a row, since m_pos stands at a row's start here.
// Rows with no filled cell, and rows that are not whole, are skipped, and reading goes on from
// after them.
bool TableRows::next(TableRow &row) {
  while (m_pos < m_text.size()) {
    if (m_text.at(m_pos) == u'#') {
      const qsizetype lineEnd = m_text.indexOf(u'\n', m_pos);
      advanceTo(lineEnd < 0 ? m_text.size() : lineEnd + 1);
      continue;
    }
    if (readRow(row) && row.cellCount > 0) return true;
  }
  return false;
}

// Reads cells until a line break or the end of the text. Cells past kMaxCells are scanned for
// content but not stored. For "a\t\tb\t\n" this gives the cells a, "", b, "" and a cellCount of 3.
bool TableRows::readRow(TableRow &row) {
  row = {m_line, {}, 0};
  bool whole = true;
  for (qsizetype index = 0;; ++index) {
    TableCell cell;
    bool filled = false;
    whole = readCell(cell, index < kMaxCells, filled) && whole;
    if (filled) row.cellCount = index + 1;
    if (index < kMaxCells) row.cells.append(std::move(cell));
    if (m_pos >= m_text.size()) break;
    const bool lineEnds = m_text.at(m_pos) == u'\n';
    // Only the break that ends the row is counted here. Breaks inside a quoted cell are counted by
    // advanceTo.
    m_line += lineEnds ? 1 : 0;
    ++m_pos;
    if (lineEnds) break;
  }
  return whole;
}

// Only spaces are skipped before testing for a quote, so ` "a"` still reads as a quoted cell.
bool TableRows::readCell(TableCell &cell, bool keep, bool &filled) {
  cell.line = m_line;
  filled = false;
  // Most cells of a long row are empty: a row of endless TABs costs a step
  // each.
  if (atCellEnd()) return true;
  skipBlanks();
  if (m_pos < m_text.size() && m_text.at(m_pos) == u'"') {
    const bool whole = readQuoted(cell);
    filled = !cell.text.isEmpty();
    return whole;
  }
  const qsizetype start = m_pos;
  skipToCellEnd();
  const QStringView text = QStringView(m_text).sliced(start, m_pos - start).trimmed();
  filled = !text.isEmpty();
  if (keep) cell.text = text.toString();
  return true;
}

// Two quotes in a row stand for one quote in the text, so `"a""b"` reads as a"b. An unclosed quote
// is reported and reading jumps to the end, so all the rest of the text falls to this row.
bool TableRows::readQuoted(TableCell &cell) {
  cell.line = m_line;
  advanceTo(m_pos + 1);
  for (;;) {
    const qsizetype quote = m_text.indexOf(u'"', m_pos);
    if (quote < 0) {
      m_problems.add(cell.line,
                     u"Кавичките, отворени на този ред, не се затварят: сложете „\"“ в края на "
                     "клетката, а всяка кавичка в текста ѝ пишете двойно („\"\"“)."_s);
      advanceTo(m_text.size());
      return false;
    }
    cell.text += QStringView(m_text).mid(m_pos, quote - m_pos);
    advanceTo(quote + 1);
    if (m_pos >= m_text.size() || m_text.at(m_pos) != u'"') break;
    cell.text += u'"';
    advanceTo(m_pos + 1);
  }
  cell.text = cell.text.trimmed();
  skipBlanks();
  if (atCellEnd()) return true;
  m_problems.add(m_line,
                 u"След затварящите кавички на клетката има още текст: ако кавичките са част от "
                 "текста, оградете цялата клетка с кавички и удвоете вътрешните, например "
                 "„\"\"\"Ура\"\", викна той\"“ за „\"Ура\", викна той“."_s);
  skipToCellEnd();
  return false;
}

void TableRows::skipToCellEnd() {
  const QChar *text = m_text.constData();
  while (m_pos < m_text.size() && text[m_pos] != m_separator && text[m_pos] != u'\n') ++m_pos;
}

void TableRows::skipBlanks() {
  while (m_pos < m_text.size() && m_text.at(m_pos) == u' ') ++m_pos;
}

bool TableRows::atCellEnd() const {
  return m_pos >= m_text.size() || m_text.at(m_pos) == m_separator || m_text.at(m_pos) == u'\n';
}

// Moves to `position`, counting the line breaks passed.
void TableRows::advanceTo(qsizetype position) {
  // Counting the breaks passed keeps m_line right across multi-line quoted cells, and so the line
  // of every later row.
  m_line += int(QStringView(m_text).mid(m_pos, position - m_pos).count(u'\n'));
  m_pos = position;
}
