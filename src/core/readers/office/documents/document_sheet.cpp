// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/documents/document_sheet.h"

#include <algorithm>

#include <QRegularExpression>

#include "core/model/limits.h"
#include "core/readers/text/table_words.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether a row opens with the title's key, as the table reader reads it:
// any case, a colon after it.
bool isTitleRow(const TableRow &row) {
  if (row.cells.isEmpty()) return false;
  QString key = row.cells.constFirst().text.toCaseFolded();
  if (key.endsWith(u':')) key.chop(1);
  key = key.trimmed();
  return key == u"заглавие"_s || key == u"title"_s;
}

TableRow keyRow(const QString &key, const QString &text) {
  constexpr int line = 1;
  return {line, {{key, line}, {SheetBuilder::keptText(text), line}}, 2};
}

// A paragraph "Ключ: стойност" between the title and the table is a row of
// the quiz's head (Предаване, Оценки...); any other is an instruction line.
TableRow paragraphRow(const QString &text) {
  static const QRegularExpression keyed(u"^([^:]{1,40}):\\s*(.*)$"_s);
  const QRegularExpressionMatch match = keyed.match(text);
  if (match.hasMatch()) {
    const TableCell key{match.captured(1).trimmed(), 1};
    if (TableWords::isKey(key) && !TableWords::isTitle(key)) return keyRow(key.text, match.captured(2));
  }
  return keyRow(u"Указание"_s, text);
}

}  // namespace

void DocumentSheet::addParagraph(const QString &text, bool heading, bool bold) {
  // A tab in a paragraph lays its text out; in a quiz's text it is a blank.
  const QString shown = SheetBuilder::keptText(QString(text).replace(u'\t', u' '));
  if (shown.isEmpty() || m_kept.size() == QuizFileLimits::kMaxSheetRows || (m_kept.isEmpty() && !heading && !bold))
    return;
  m_kept.append({shown, heading});
}

void DocumentSheet::startTable() { m_open.append({SheetBuilder(), 0, m_tablesStarted++, m_kept.size()}); }

void DocumentSheet::startRow() {
  if (m_open.isEmpty()) return;
  OpenTable &table = m_open.last();
  table.builder.startRow(table.rows + 1);
}

void DocumentSheet::addCell(qint64 column, const QString &text, qint64 repeat) {
  if (!m_open.isEmpty()) m_open.last().builder.addCell(column, text, repeat);
}

void DocumentSheet::endRow(qint64 repeat) {
  if (m_open.isEmpty()) return;
  OpenTable &table = m_open.last();
  table.builder.endRow(repeat);
  table.rows = std::min<qint64>(table.rows + std::max<qint64>(repeat, 1), QuizFileLimits::kMaxRowNumber);
}

// Of the tables that hold a quiz, the one that started first wins: a table
// around another ends after it.
void DocumentSheet::endTable() {
  if (m_open.isEmpty()) return;
  const OpenTable table = m_open.takeLast();
  if (holdsAQuiz(table.builder) && (!m_found || table.order < m_found->order))
    m_found = FoundTable{table.builder.sheet(), table.order, m_open.isEmpty() ? table.kept : m_open.first().kept};
}

bool DocumentSheet::holdsAQuiz(const SheetBuilder &builder) {
  const QList<TableRow> &rows = builder.rows();
  return std::count_if(rows.cbegin(), rows.cend(), [](const TableRow &row) { return row.cellCount > 1; }) > 1 ||
         std::any_of(rows.cbegin(), rows.cend(), isTitleRow);
}

QList<TableRow> DocumentSheet::paragraphRows() const {
  const QList<TableRow> &rows = m_found->sheet.rows;
  QList<TableRow> given;
  if (m_found->kept == 0 || std::any_of(rows.cbegin(), rows.cend(), isTitleRow)) return given;
  const auto kept = m_kept.cbegin() + m_found->kept;
  const auto heading =
      std::find_if(m_kept.cbegin(), kept, [](const Paragraph &paragraph) { return paragraph.heading; });
  const auto title = heading == kept ? m_kept.cbegin() : heading;
  given.append(keyRow(u"Заглавие"_s, title->text));
  for (auto instruction = title + 1; instruction != kept; ++instruction) given.append(paragraphRow(instruction->text));
  return given;
}

Sheet DocumentSheet::sheet(Sheet::Fault fault) const {
  if (fault != Sheet::Fault::None) return {fault, {}};
  if (!m_found) return {Sheet::Fault::Empty, {}};
  if (m_found->sheet.fault != Sheet::Fault::None) return m_found->sheet;
  return {Sheet::Fault::None, paragraphRows() + m_found->sheet.rows};
}
