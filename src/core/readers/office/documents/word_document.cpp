// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/documents/word_document.h"

#include <algorithm>

#include "core/model/limits.h"
#include "core/readers/office/documents/document_sheet.h"
#include "core/readers/office/documents/word_styles.h"
#include "core/readers/office/package/sheet_builder.h"
#include "core/readers/office/package/xml_walker.h"
#include "core/readers/office/package/zip_archive.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kCap = SheetBuilder::kMaxReadText;

// The parts of the document the list of content types names.
struct Parts {
  QString document;
  QString styles;
};

// A part's name in the archive, from its name in the package.
QString partName(QStringView name) { return (name.startsWith(u'/') ? name.mid(1) : name).toString(); }

// Word's main part, as a document, a template or either with macros.
bool isMainPart(QStringView type) {
  return type.endsWith(u".main+xml") && (type.contains(u"wordprocessingml") || type.contains(u"ms-word"));
}

Parts partsOf(const QByteArray &contentTypesXml) {
  Parts parts;
  XmlWalker walker(contentTypesXml);
  while (walker.next()) {
    if (!walker.isStart(u"Override")) continue;
    const QStringView type = walker.attribute(u"ContentType");
    if (isMainPart(type) && parts.document.isEmpty())
      parts.document = partName(walker.attribute(u"PartName"));
    else if (type.endsWith(u"wordprocessingml.styles+xml") && parts.styles.isEmpty())
      parts.styles = partName(walker.attribute(u"PartName"));
  }
  return walker.failed() ? Parts() : parts;
}

}  // namespace

std::optional<Sheet> WordDocument::sheetOf(ZipArchive &zip) {
  const ZipArchive::Entry types = zip.read(u"[Content_Types].xml"_s);
  if (types.status != ZipArchive::Status::Read) return std::nullopt;
  const Parts parts = partsOf(types.bytes);
  if (parts.document.isEmpty()) return std::nullopt;
  TextStyles styles;
  if (!parts.styles.isEmpty()) {
    const ZipArchive::Entry entry = zip.read(parts.styles);
    if (entry.status == ZipArchive::Status::TooLarge || entry.status == ZipArchive::Status::TooLargeInAll)
      return Sheet{Sheet::faultOf(entry.status), {}};
    styles = WordStyles::read(entry.bytes);
  }
  const ZipArchive::Entry document = zip.read(parts.document);
  if (document.status != ZipArchive::Status::Read) return Sheet{Sheet::faultOf(document.status), {}};
  return read(document.bytes, styles);
}

Sheet WordDocument::read(const QByteArray &documentXml, const TextStyles &styles) {
  XmlWalker walker(documentXml);
  DocumentSheet sheet;
  WordDocument reader(walker, styles, sheet);
  while (!sheet.isDone() && walker.next()) {
    if (walker.isStart(u"body")) reader.readBlocks();
  }
  return sheet.sheet(Sheet::faultOf(walker));
}

// What Word does not show: a deleted revision, text moved away, the
// fallback of what it shows otherwise, and the properties of a section or
// a table.
bool WordDocument::isPassedOver() const {
  for (const QStringView name : {u"del", u"moveFrom", u"Fallback", u"sectPr", u"tblPr", u"tblGrid", u"tblPrEx"}) {
    if (m_walker.isStart(name)) return true;
  }
  return false;
}

// Paragraphs and tables stand in the body, in cells, and in the controls
// and custom markup around them.
void WordDocument::readBlocks() {
  const int depth = m_walker.depth();
  while (!m_sheet.isDone() && m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"p")) {
      const Paragraph paragraph = readParagraph();
      m_sheet.addParagraph(paragraph.text, paragraph.heading, paragraph.hasText && paragraph.allBold);
    } else if (m_walker.isStart(u"tbl")) {
      readTable();
    } else if (isPassedOver()) {
      m_walker.skipElement();
    }
  }
}

void WordDocument::readTable() {
  const int depth = m_walker.depth();
  m_sheet.startTable();
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"tr"))
      readRow();
    else if (isPassedOver())
      m_walker.skipElement();
  }
  m_sheet.endTable();
}

// A row's properties come before its cells; a row deleted as a revision,
// or hidden, is not there for the reader.
void WordDocument::readRow() {
  const int depth = m_walker.depth();
  qint64 column = 0;
  bool started = false;
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"trPr") && !started && readRowProperties(column)) {
      // The rest of the row is passed over.
      while (m_walker.next() && !m_walker.endsAt(depth)) continue;
      return;
    }
    if (m_walker.isStart(u"tc")) {
      if (!started) m_sheet.startRow();
      started = true;
      qint64 span = 1;
      const QString text = readCell(span);
      m_sheet.addCell(column, text);
      column = std::min<qint64>(column + span, QuizFileLimits::kMaxRowNumber);
    } else if (isPassedOver()) {
      m_walker.skipElement();
    }
  }
  if (!started) m_sheet.startRow();
  m_sheet.endRow();
}

bool WordDocument::readRowProperties(qint64 &gridBefore) {
  const int depth = m_walker.depth();
  bool gone = false;
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"gridBefore"))
      gridBefore = SheetBuilder::countOf(m_walker.attribute(u"val"));
    else if (m_walker.isStart(u"del") || m_walker.isStart(u"hidden"))
      gone = gone || m_walker.isStart(u"del") || WordStyles::isOn(m_walker.attribute(u"val"));
  }
  return gone;
}

// A cell's paragraphs, one line each; a table inside it is a table of its
// own.
QString WordDocument::readCell(qint64 &span) {
  const int depth = m_walker.depth();
  QString cell;
  bool first = true;
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"gridSpan")) {
      span = SheetBuilder::countOf(m_walker.attribute(u"val"));
    } else if (m_walker.isStart(u"p")) {
      const Paragraph paragraph = readParagraph();
      if (!first) SheetBuilder::appendCapped(cell, u"\n", kCap);
      first = false;
      SheetBuilder::appendCapped(cell, paragraph.text, kCap);
    } else if (m_walker.isStart(u"tbl")) {
      readTable();
    } else if (isPassedOver()) {
      m_walker.skipElement();
    }
  }
  return cell;
}

// Runs stand in the paragraph itself and in what marks them: an inserted
// revision, a link, a field, a control.
WordDocument::Paragraph WordDocument::readParagraph() {
  const int depth = m_walker.depth();
  Paragraph paragraph;
  QString style;
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"pPr"))
      readParagraphProperties(paragraph, style);
    else if (m_walker.isStart(u"r"))
      readRun(paragraph, style);
    else if (isPassedOver())
      m_walker.skipElement();
  }
  paragraph.heading = paragraph.heading || m_styles.isHeading(style);
  return paragraph;
}

// The properties of the paragraph mark (its run properties) say nothing
// of its text, and a tracked change's record holds the properties the
// paragraph had before it.
void WordDocument::readParagraphProperties(Paragraph &paragraph, QString &style) {
  const int depth = m_walker.depth();
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"pStyle"))
      style = m_walker.attribute(u"val").toString();
    else if (m_walker.isStart(u"outlineLvl"))
      paragraph.heading = WordStyles::isOutlineLevel(m_walker.attribute(u"val"));
    else if (m_walker.isStart(u"rPr") || m_walker.isStart(u"pPrChange"))
      m_walker.skipElement();
  }
}

// A run's text, tabs and breaks. A deleted run's text stands in
// w:delText and a field's code in w:instrText: both are passed over, with
// pictures, text boxes and whatever else a run holds.
void WordDocument::readRun(Paragraph &paragraph, const QString &style) {
  const int depth = m_walker.depth();
  const qsizetype before = paragraph.text.size();
  QString &text = paragraph.text;
  RunProperties properties;
  bool hidden = m_styles.isHidden(style);
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (!m_walker.isStart()) continue;
    if (m_walker.isStart(u"rPr")) {
      properties = readRunProperties();
      hidden = properties.hidden != -1 ? properties.hidden == 1
                                       : m_styles.isHidden(properties.style, m_styles.isHidden(style));
    } else if (hidden) {
      m_walker.skipElement();
    } else if (m_walker.isStart(u"t")) {
      readText(text);
    } else if (m_walker.isStart(u"tab")) {
      SheetBuilder::appendCapped(text, u"\t", kCap);
    } else if (m_walker.isStart(u"br") || m_walker.isStart(u"cr")) {
      SheetBuilder::appendCapped(text, u"\n", kCap);
    } else if (m_walker.isStart(u"noBreakHyphen")) {
      SheetBuilder::appendCapped(text, u"-", kCap);
    } else {
      m_walker.skipElement();
    }
  }
  if (text.size() > before && !QStringView(text).sliced(before).trimmed().isEmpty()) {
    const bool bold =
        properties.bold != -1 ? properties.bold == 1 : m_styles.isBold(properties.style, m_styles.isBold(style));
    paragraph.hasText = true;
    paragraph.allBold = paragraph.allBold && bold;
  }
}

// A tracked change's record holds the properties the run had before it:
// Word shows the run as it is now.
WordDocument::RunProperties WordDocument::readRunProperties() {
  const int depth = m_walker.depth();
  RunProperties properties;
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"rPrChange"))
      m_walker.skipElement();
    else if (m_walker.isStart(u"b"))
      properties.bold = WordStyles::isOn(m_walker.attribute(u"val")) ? 1 : 0;
    else if (m_walker.isStart(u"vanish"))
      properties.hidden = WordStyles::isOn(m_walker.attribute(u"val")) ? 1 : 0;
    else if (m_walker.isStart(u"rStyle"))
      properties.style = m_walker.attribute(u"val").toString();
  }
  return properties;
}

void WordDocument::readText(QString &text) {
  const int depth = m_walker.depth();
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isText()) SheetBuilder::appendCapped(text, m_walker.text(), kCap);
  }
}
