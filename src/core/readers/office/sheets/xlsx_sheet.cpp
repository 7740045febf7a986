// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/sheets/xlsx_sheet.h"

#include <QLocale>
#include <algorithm>

#include "core/model/limits.h"
#include "core/readers/office/package/sheet_builder.h"
#include "core/readers/office/package/xml_walker.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The row number of a row, or of the row after `previous` when it has none.
qint64 rowNumberOf(QStringView reference, qint64 previous) {
  bool ok = false;
  const qint64 number = reference.toLongLong(&ok);
  return ok && number > 0 ? std::min<qint64>(number, QuizFileLimits::kMaxRowNumber + 1) : previous + 1;
}

// The column (from 0) of a cell reference such as "B12", or the column
// after `previous` when it has none.
qint64 columnOf(QStringView reference, qint64 previous) {
  qint64 column = 0;
  qsizetype letters = 0;
  for (; letters < reference.size() && reference.at(letters).isLetter() && letters < 4; ++letters)
    column = column * 26 + (reference.at(letters).toUpper().unicode() - u'A' + 1);
  return letters > 0 && column > 0 ? column - 1 : previous + 1;
}

// Excel writes a character XML cannot hold as _xHHHH_, and line ends as it
// found them.
QString unescaped(const QString &text) {
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    bool ok = false;
    const ushort code = text.size() - i >= 7 && text.at(i) == u'_' && text.at(i + 1) == u'x' && text.at(i + 6) == u'_'
                            ? QStringView(text).mid(i + 2, 4).toUShort(&ok, 16)
                            : 0;
    if (ok) {
      result += QChar(code);
      i += 6;
    } else {
      result += text.at(i);
    }
  }
  return result.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

}  // namespace

Sheet XlsxSheet::read(const QByteArray &worksheetXml, const QStringList &sharedStrings, const XlsxStyles &styles) {
  XmlWalker walker(worksheetXml);
  XlsxSheet reader(walker, sharedStrings, styles);
  SheetBuilder builder;
  qint64 number = 0;
  while (!builder.isDone() && walker.next()) {
    if (walker.isStart(u"row")) {
      number = rowNumberOf(walker.attribute(u"r"), number);
      reader.readRow(builder, number);
    }
  }
  Sheet sheet = builder.sheet(Sheet::faultOf(walker));
  if (sheet.fault == Sheet::Fault::None) sheet.notes = reader.m_notes;
  return sheet;
}

std::optional<QStringList> XlsxSheet::sharedStrings(const QByteArray &xml) {
  XmlWalker walker(xml);
  const QStringList none;
  const XlsxStyles general;
  XlsxSheet reader(walker, none, general);
  QStringList strings;
  while (walker.next()) {
    if (walker.isStart(u"si")) strings.append(SheetBuilder::keptText(reader.readRichText()));
  }
  if (walker.failed()) return std::nullopt;
  return strings;
}

void XlsxSheet::readRow(SheetBuilder &builder, qint64 number) {
  builder.startRow(number);
  qint64 column = -1;
  while (m_walker.next() && !m_walker.isEnd(u"row")) {
    if (m_walker.isStart(u"c")) {
      column = std::min<qint64>(columnOf(m_walker.attribute(u"r"), column), QuizFileLimits::kMaxRowNumber);
      builder.addCell(column, readCell(number));
    }
  }
  builder.endRow();
}

// The text a cell on the row `row` shows: its value, or its inline text.
QString XlsxSheet::readCell(qint64 row) {
  const QString type = m_walker.attribute(u"t").toString();
  const XlsxNumberFormat &format = m_styles.formatOf(m_walker.attribute(u"s"));
  const int depth = m_walker.depth();
  QString value;
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"v"))
      value = readValue();
    else if (m_walker.isStart(u"is"))
      value = readRichText();
    else if (m_walker.isStart() && m_walker.depth() == depth + 1)
      m_walker.skipElement();
  }
  return type == u"inlineStr"_s ? value : shown(type, value, format, row);
}

QString XlsxSheet::readValue() {
  QString value;
  while (m_walker.next() && !m_walker.isEnd(u"v")) {
    if (m_walker.isText()) SheetBuilder::appendCapped(value, m_walker.text(), SheetBuilder::kMaxEscapedText);
  }
  return value;
}

// The runs of a rich text (<si> or <is>) one after another, without the
// phonetic guides Excel keeps beside East Asian text.
QString XlsxSheet::readRichText() {
  const int depth = m_walker.depth();
  QString text;
  bool inText = false;
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"rPh"))
      m_walker.skipElement();
    else if (m_walker.isStart(u"t") || m_walker.isEnd(u"t"))
      inText = m_walker.isStart();
    else if (inText && m_walker.isText())
      SheetBuilder::appendCapped(text, m_walker.text(), SheetBuilder::kMaxEscapedText);
  }
  return unescaped(text);
}

QString XlsxSheet::shown(QStringView type, const QString &value, const XlsxNumberFormat &format, qint64 row) {
  if (type == u"s") {
    bool ok = false;
    const qsizetype index = value.toLongLong(&ok);
    return ok && index >= 0 && index < m_sharedStrings.size() ? m_sharedStrings.at(index) : QString();
  }
  if (type == u"b") return value.trimmed() == u"1"_s ? u"ИСТИНА"_s : u"НЕИСТИНА"_s;
  bool ok = false;
  const double number = value.toDouble(&ok);
  if ((type.isEmpty() || type == u"n") && ok) return shownNumber(number, format, row);
  return unescaped(value);
}

// A number in a format that cannot be shown is shown as General, with a
// note for the first cell of each such format, so that the teacher sees
// where the quiz shows a number otherwise than the sheet.
QString XlsxSheet::shownNumber(double value, const XlsxNumberFormat &format, qint64 row) {
  if (format.isGeneral() && format.isShowable()) return XlsxNumberFormat::general(value);
  if (const std::optional<QString> shown = format.shown(value, m_styles.date1904())) return *shown;
  const QString note =
      u"Числото %1 е показано като общо число: Zorva не може да го покаже във формата му „%2“. Ако тестът "
      "трябва да го показва иначе, напишете го като текст."_s.arg(XlsxNumberFormat::general(value), format.code());
  const int line = int(std::min<qint64>(row, QuizFileLimits::kMaxRowNumber));
  if (!m_notedCodes.contains(format.code()) && m_notes.size() < kMaxNotes) {
    m_notedCodes.append(format.code());
    m_notes.append({line, note});
  }
  return XlsxNumberFormat::general(value);
}
