// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/documents/writer_document.h"

#include <algorithm>

#include "core/model/limits.h"
#include "core/readers/office/documents/document_sheet.h"
#include "core/readers/office/package/sheet_builder.h"
#include "core/readers/office/package/xml_walker.h"
#include "core/readers/office/package/zip_archive.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kCap = SheetBuilder::kMaxReadText;

// The archive's mimetype entry decides: it must be readable and start with the text mimetype, so a
// longer type that begins with it, such as a template's, passes as well.
bool isWriterText(ZipArchive &zip) {
  const ZipArchive::Entry mimetype = zip.read(u"mimetype"_s);
  return mimetype.status == ZipArchive::Status::Read &&
         mimetype.bytes.startsWith("application/vnd.oasis.opendocument.text");
}

// -1 when no weight is given, which leaves it to the parent; "bold" or a number of 600 or more is
// bold, so "700" gives 1 and "normal" or "500" give 0.
int boldOf(QStringView weight) {
  if (weight.isEmpty()) return -1;
  bool numeric = false;
  const int value = weight.toInt(&numeric);
  return weight == u"bold" || (numeric && value >= 600) ? 1 : 0;
}

}  // namespace

// Nothing when the archive is not a Writer text; once it is one, an unreadable content.xml becomes
// a fault of the sheet.
std::optional<Sheet> WriterDocument::sheetOf(ZipArchive &zip) {
  if (!isWriterText(zip)) return std::nullopt;
  const ZipArchive::Entry content = zip.read(u"content.xml"_s);
  if (content.status != ZipArchive::Status::Read) return Sheet{Sheet::faultOf(content.status), {}};
  return read(content.bytes);
}

// Styles are read when their element comes, so a paragraph read before office:automatic-styles
// would find none. The walk ends once the quiz table is read whole, and a fault of the walker
// takes the place of the table found.
Sheet WriterDocument::read(const QByteArray &contentXml) {
  XmlWalker walker(contentXml);
  DocumentSheet sheet;
  WriterDocument reader(walker, sheet);
  while (!sheet.isDone() && walker.next()) {
    if (walker.isStart(u"automatic-styles"))
      reader.readStyles();
    else if (walker.isStart(u"text"))
      reader.readBlocks(nullptr);
  }
  return sheet.sheet(Sheet::faultOf(walker));
}

// The document's own styles, those of its paragraphs and spans: their
// parents, which may be the program's named styles (Title, Heading 1), and
// whether they make text bold or hide it.
void WriterDocument::readStyles() {
  // Each style:style start begins a style with its name and parent; any default outline level
  // makes it a heading, and without one the heading is left to its parent. Its text properties may
  // set bold and hidden, and its end stores it when it has a name.
  const int depth = m_walker.depth();
  QString name;
  TextStyles::Style style;
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"style")) {
      name = m_walker.attribute(u"name").toString();
      style = {m_walker.attribute(u"parent-style-name").toString(),
               m_walker.attribute(u"default-outline-level").isEmpty() ? -1 : 1, -1, -1};
    } else if (m_walker.isStart(u"text-properties")) {
      style.bold = boldOf(m_walker.attribute(u"font-weight"));
      // display changes hidden only when it is given: "none" hides the text, and any other value
      // shows it.
      if (!m_walker.attribute(u"display").isEmpty()) style.hidden = m_walker.attribute(u"display") == u"none" ? 1 : 0;
    } else if (m_walker.isEnd(u"style") && !name.isEmpty()) {
      m_styles.add(name, style);
    }
  }
}

// What Writer does not show in the text: the deleted revisions, notes and
// comments, drawings and frames, indexes and hidden text; what a section
// hides.
bool WriterDocument::isPassedOver() const {
  static const QStringView kPassedOver[] = {u"tracked-changes",
                                            u"sequence-decls",
                                            u"variable-decls",
                                            u"user-field-decls",
                                            u"forms",
                                            u"note",
                                            u"annotation",
                                            u"frame",
                                            u"custom-shape",
                                            u"rect",
                                            u"ellipse",
                                            u"line",
                                            u"polygon",
                                            u"polyline",
                                            u"path",
                                            u"g",
                                            u"control",
                                            u"hidden-text",
                                            u"ruby-text",
                                            u"table-of-content",
                                            u"alphabetical-index",
                                            u"illustration-index",
                                            u"table-index",
                                            u"object-index",
                                            u"user-index",
                                            u"bibliography",
                                            u"table-columns",
                                            u"table-column"};
  if (m_walker.isStart(u"section") && m_walker.attribute(u"display") == u"none") return true;
  return std::any_of(std::cbegin(kPassedOver), std::cend(kPassedOver),
                     [this](QStringView name) { return m_walker.isStart(name); });
}

// With `cell` null the paragraphs go to the sheet as the document's own; otherwise they are joined
// into *cell, one line each, and an empty or hidden paragraph still adds its line. isDone is true
// only when no table is open, so inside a cell this loop always reads to the cell's end.
void WriterDocument::readBlocks(QString *cell) {
  const int depth = m_walker.depth();
  bool first = true;
  while (!m_sheet.isDone() && m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"p") || m_walker.isStart(u"h")) {
      const Paragraph paragraph = readParagraph();
      if (cell == nullptr) {
        m_sheet.addParagraph(paragraph.text, paragraph.heading, paragraph.hasText && paragraph.allBold);
        continue;
      }
      if (!first) SheetBuilder::appendCapped(*cell, u"\n", kCap);
      first = false;
      SheetBuilder::appendCapped(*cell, paragraph.text, kCap);
    } else if (m_walker.isStart(u"table")) {
      // A table inside a cell starts a table of its own in the sheet, and its text joins no cell.
      readTable();
    } else if (isPassedOver()) {
      m_walker.skipElement();
    }
  }
}

// Rows stand in the table itself and in its groups of rows, header rows
// among them.
void WriterDocument::readTable() {
  const int depth = m_walker.depth();
  m_sheet.startTable();
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isStart(u"table-row"))
      readRow();
    else if (isPassedOver())
      m_walker.skipElement();
  }
  m_sheet.endTable();
}

void WriterDocument::readRow() {
  const int depth = m_walker.depth();
  // The row and each cell stand as many times as their repeat attributes say; DocumentSheet counts
  // the rows, and the builder the repeated cells.
  const qint64 repeat = SheetBuilder::countOf(m_walker.attribute(u"number-rows-repeated"));
  qint64 column = 0;
  m_sheet.startRow();
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    // A covered cell, lying under a merged one, is read like any other, so the columns after a
    // merge keep their place; the column is held at QuizFileLimits::kMaxRowNumber.
    if (m_walker.isStart(u"table-cell") || m_walker.isStart(u"covered-table-cell")) {
      const qint64 columns = SheetBuilder::countOf(m_walker.attribute(u"number-columns-repeated"));
      QString cell;
      readBlocks(&cell);
      m_sheet.addCell(column, cell, columns);
      column = std::min<qint64>(column + columns, QuizFileLimits::kMaxRowNumber);
    }
  }
  m_sheet.endRow(repeat);
}

WriterDocument::Paragraph WriterDocument::readParagraph() {
  Paragraph paragraph;
  const QString style = m_walker.attribute(u"style-name").toString();
  // A text:h is a heading whatever its style. A hidden paragraph style drops the whole paragraph
  // and returns an empty one, which addParagraph leaves out.
  paragraph.heading = m_walker.isStart(u"h") || m_styles.isHeading(style);
  if (m_styles.isHidden(style)) {
    m_walker.skipElement();
    return {};
  }
  readInline(paragraph, m_styles.isBold(style));
  return paragraph;
}

// Spans and links add their text; text:s stands for spaces, text:tab and
// text:line-break for a TAB and a line break.
void WriterDocument::readInline(Paragraph &paragraph, bool bold) {
  // Only text that is not blank counts for hasText and allBold, so plain spaces between bold words
  // keep a paragraph bold. A span whose styles set no bold takes the bold of the text around it,
  // and a hidden span is skipped whole. Passed-over elements are checked first, so a note inside a
  // span adds nothing.
  const int depth = m_walker.depth();
  while (m_walker.next() && !m_walker.endsAt(depth)) {
    if (m_walker.isText()) {
      if (!m_walker.text().trimmed().isEmpty()) {
        paragraph.hasText = true;
        paragraph.allBold = paragraph.allBold && bold;
      }
      SheetBuilder::appendCapped(paragraph.text, m_walker.text(), kCap);
    } else if (m_walker.isStart(u"s")) {
      SheetBuilder::appendSpaces(paragraph.text, SheetBuilder::countOf(m_walker.attribute(u"c")), kCap);
    } else if (m_walker.isStart(u"tab")) {
      SheetBuilder::appendCapped(paragraph.text, u"\t", kCap);
    } else if (m_walker.isStart(u"line-break")) {
      SheetBuilder::appendCapped(paragraph.text, u"\n", kCap);
    } else if (isPassedOver()) {
      m_walker.skipElement();
    } else if (m_walker.isStart()) {
      const QString style = m_walker.attribute(u"style-name").toString();
      if (m_styles.isHidden(style))
        m_walker.skipElement();
      else
        readInline(paragraph, m_styles.isBold(style, bold));
    }
  }
}
