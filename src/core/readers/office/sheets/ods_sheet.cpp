// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/sheets/ods_sheet.h"

#include <QSet>
#include <algorithm>

#include "core/model/limits.h"
#include "core/readers/office/package/sheet_builder.h"
#include "core/readers/office/package/xml_walker.h"
#include "core/readers/office/sheets/sheet_choice.h"

namespace {

// A cell's text is read as far as a row keeps it.
constexpr qsizetype kCap = SheetBuilder::kMaxReadText;

}  // namespace

// Calc hides a sheet by its table style: the automatic styles, which come
// before the tables, say which styles hide.
Sheet OdsSheet::read(const QByteArray &contentXml) {
  XmlWalker walker(contentXml);
  OdsSheet reader(walker);
  SheetChoice choice;
  QSet<QString> hidingStyles;
  QString style;  // the style whose properties are being read
  while (walker.next()) {
    if (walker.isStart(u"style")) {
      style = walker.attribute(u"name").toString();
    } else if (walker.isStart(u"table-properties") && walker.attribute(u"display") == u"false") {
      hidingStyles.insert(style);
    } else if (walker.isStart(u"table")) {
      const bool hidden =
          walker.attribute(u"display") == u"false" || hidingStyles.contains(walker.attribute(u"style-name").toString());
      const QString name = walker.attribute(u"name").toString();
      SheetBuilder builder;
      reader.readTable(builder);
      if (walker.failed()) break;
      Sheet sheet = builder.sheet();
      sheet.name = name;
      if (choice.offer(std::move(sheet), hidden)) return choice.chosen();
    }
  }
  return walker.failed() ? Sheet{Sheet::faultOf(walker), {}} : choice.chosen();
}

// Rows stand in the table itself or in groups of rows inside it.
void OdsSheet::readTable(SheetBuilder &builder) {
  const int depth = m_walker.depth();
  qint64 number = 1;
  while (!builder.isDone() && m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"table-row")) {
      const qint64 repeat = SheetBuilder::countOf(m_walker.attribute(u"number-rows-repeated"));
      builder.startRow(number);
      readRow(builder);
      builder.endRow(repeat);
      number += repeat;
    }
  }
}

void OdsSheet::readRow(SheetBuilder &builder) {
  qint64 column = 0;
  while (m_walker.next() && !m_walker.isEnd(u"table-row")) {
    if (m_walker.isStart(u"table-cell") || m_walker.isStart(u"covered-table-cell")) {
      const qint64 repeat = SheetBuilder::countOf(m_walker.attribute(u"number-columns-repeated"));
      builder.addCell(column, readCell(), repeat);
      column = std::min<qint64>(column + repeat, QuizFileLimits::kMaxRowNumber);
    }
  }
}

// A cell's paragraphs, one line each; what else a cell holds (a comment, a
// drawing) is passed over.
QString OdsSheet::readCell() {
  const int depth = m_walker.depth();
  QString cell;
  bool first = true;
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"p")) {
      if (!first) SheetBuilder::appendCapped(cell, u"\n", kCap);
      first = false;
      readParagraph(cell);
    } else if (m_walker.isStart() && m_walker.depth() == depth + 1) {
      m_walker.skipElement();
    }
  }
  return cell;
}

// Spans and links add their text; text:s stands for spaces, text:tab and
// text:line-break for a TAB and a line break.
void OdsSheet::readParagraph(QString &cell) {
  const int depth = m_walker.depth();
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isText())
      SheetBuilder::appendCapped(cell, m_walker.text(), kCap);
    else if (m_walker.isStart(u"s"))
      SheetBuilder::appendSpaces(cell, SheetBuilder::countOf(m_walker.attribute(u"c")), kCap);
    else if (m_walker.isStart(u"tab"))
      SheetBuilder::appendCapped(cell, u"\t", kCap);
    else if (m_walker.isStart(u"line-break"))
      SheetBuilder::appendCapped(cell, u"\n", kCap);
    else if (m_walker.isStart(u"annotation") || m_walker.isStart(u"note"))
      m_walker.skipElement();
  }
}
