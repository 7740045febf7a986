// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as an OpenDocument spreadsheet: content.xml written with
// Qt's XML writer, packed by libzip with the "mimetype" entry first and
// stored, as the format asks.
#include <zip.h>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include "core/export/class_table.h"
#include "core/export/class_table_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The namespace URIs that the three XML parts bind to their prefixes; `kMimeType` is both the body
// of the "mimetype" entry and the media type of the manifest's root entry, so the two always
// agree.
const QString kOffice = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"_s;
const QString kTable = u"urn:oasis:names:tc:opendocument:xmlns:table:1.0"_s;
const QString kText = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"_s;
const QString kStyle = u"urn:oasis:names:tc:opendocument:xmlns:style:1.0"_s;
const QString kNumber = u"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"_s;
const QString kFo = u"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"_s;
const QString kManifest = u"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"_s;
const QString kConfig = u"urn:oasis:names:tc:opendocument:xmlns:config:1.0"_s;
const QString kLoext = u"urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0"_s;
const QByteArray kMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// Writes content.xml into the byte array it is given, which must outlive the writer because the
// XML writer keeps a pointer to it.
class ContentWriter {
 public:
  explicit ContentWriter(QByteArray &bytes) : m_xml(&bytes) {}

  // Puts the sheets in their order: results, analysis, files set apart. Only the results sheet has
  // a `wrapFrom` below its column count, so only its item headings wrap.
  void write(const ClassTable &table) {
    const QList<Sheet> sheets{{u"Резултати"_s, CellTable{table.headings, table.rows}, table.firstItemColumn},
                              {u"Анализ"_s, table.analysis, table.analysis.headings.size()},
                              {u"Отделени"_s, table.setApartTable(), table.setApartHeadings.size()}};
    // The prefixes are declared before the root element so that they are written on it and every
    // later element can use them.
    m_xml.writeStartDocument();
    for (const auto &[ns, prefix] : {std::pair{kOffice, u"office"_s},
                                     {kTable, u"table"_s},
                                     {kText, u"text"_s},
                                     {kStyle, u"style"_s},
                                     {kNumber, u"number"_s},
                                     {kFo, u"fo"_s}})
      m_xml.writeNamespace(ns, prefix);
    m_xml.writeStartElement(kOffice, u"document-content"_s);
    m_xml.writeAttribute(kOffice, u"version"_s, u"1.2"_s);
    // The automatic styles come before the body because the columns, tables and cells below refer
    // to them by name.
    writeStyles(sheets);
    m_xml.writeStartElement(kOffice, u"body"_s);
    m_xml.writeStartElement(kOffice, u"spreadsheet"_s);
    for (const Sheet &sheet : sheets) writeSheet(sheet);
    // Closes every element still open (spreadsheet, body, document-content) and ends the document.
    m_xml.writeEndDocument();
  }

  // A sheet's name, its table, and where the items' narrow columns under
  // wrapped headings start.
  struct Sheet {
    QString name;
    CellTable table;
    // The index of the first wrapped column; the sheet's column count means no column wraps.
    qsizetype wrapFrom;
  };

 private:
  // Each column's width in millimetres: its text's, or an item's.
  static QList<int> widthsOf(const Sheet &sheet) {
    QList<int> widths;
    // Widths are in millimetres: twice the characters plus 3, capped at 100, so 10 characters give
    // 23 mm and 60 give 100 mm; an item column is a fixed 25 mm.
    for (qsizetype c = 0; c < sheet.table.headings.size(); ++c)
      widths << (c >= sheet.wrapFrom ? 25 : std::min(sheet.table.widthInCharacters(c) * 2 + 3, 100));
    return widths;
  }

  // A percent with no decimals; a date as dd.mm.yyyy hh:mm; bold headings,
  // wrapped over the items; a column style for every width; every sheet
  // printed by the landscape master page.
  void writeStyles(const QList<Sheet> &sheets) {
    m_xml.writeStartElement(kOffice, u"automatic-styles"_s);
    // Every sheet's widths are gathered without repeats because each becomes one style named by
    // its width, as "co23", and style names must be unique.
    QList<int> widths;
    for (const Sheet &sheet : sheets)
      for (int width : widthsOf(sheet))
        if (!widths.contains(width)) widths << width;
    for (int width : widths) columnStyle(u"co%1"_s.arg(width), u"%1mm"_s.arg(width));
    // "ta1" ties every table to the "Landscape" master page defined in styles.xml.
    startStyle(u"ta1"_s, u"table"_s);
    m_xml.writeAttribute(kStyle, u"master-page-name"_s, u"Landscape"_s);
    m_xml.writeEndElement();
    // "ce4" is the bold heading that wraps and sits at the top, used over the item columns; "ce3"
    // further down is the plain bold heading.
    startStyle(u"ce4"_s, u"table-cell"_s);
    m_xml.writeEmptyElement(kStyle, u"table-cell-properties"_s);
    m_xml.writeAttribute(kFo, u"wrap-option"_s, u"wrap"_s);
    m_xml.writeAttribute(kStyle, u"vertical-align"_s, u"top"_s);
    m_xml.writeEmptyElement(kStyle, u"text-properties"_s);
    m_xml.writeAttribute(kFo, u"font-weight"_s, u"bold"_s);
    m_xml.writeEndElement();
    // "N1" writes a fraction as a whole percent, so 0.72 reads "72%".
    m_xml.writeStartElement(kNumber, u"percentage-style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, u"N1"_s);
    m_xml.writeEmptyElement(kNumber, u"number"_s);
    m_xml.writeAttribute(kNumber, u"decimal-places"_s, u"0"_s);
    m_xml.writeAttribute(kNumber, u"min-integer-digits"_s, u"1"_s);
    m_xml.writeTextElement(kNumber, u"text"_s, u"%"_s);
    m_xml.writeEndElement();
    m_xml.writeStartElement(kNumber, u"date-style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, u"N2"_s);
    // Each date part is written in long form and followed by its separator, giving "13.12.2026
    // 10:31"; the minutes have none.
    for (const auto &[part, after] : {std::pair{u"day"_s, u"."_s},
                                      {u"month"_s, u"."_s},
                                      {u"year"_s, u" "_s},
                                      {u"hours"_s, u":"_s},
                                      {u"minutes"_s, QString()}}) {
      m_xml.writeEmptyElement(kNumber, part);
      m_xml.writeAttribute(kNumber, u"style"_s, u"long"_s);
      if (!after.isEmpty()) m_xml.writeTextElement(kNumber, u"text"_s, after);
    }
    m_xml.writeEndElement();
    // Cell styles "ce1" and "ce2" carry only a data style, binding percent cells to N1 and date
    // cells to N2.
    cellStyle(u"ce1"_s, u"N1"_s);
    cellStyle(u"ce2"_s, u"N2"_s);
    startStyle(u"ce3"_s, u"table-cell"_s);
    m_xml.writeEmptyElement(kStyle, u"text-properties"_s);
    m_xml.writeAttribute(kFo, u"font-weight"_s, u"bold"_s);
    m_xml.writeEndElement();
    // Closes automatic-styles.
    m_xml.writeEndElement();
  }

  // Leaves the style element open, so the caller adds its properties and then closes it.
  void startStyle(const QString &name, const QString &family) {
    m_xml.writeStartElement(kStyle, u"style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, name);
    m_xml.writeAttribute(kStyle, u"family"_s, family);
  }

  void columnStyle(const QString &name, const QString &width) {
    startStyle(name, u"table-column"_s);
    m_xml.writeEmptyElement(kStyle, u"table-column-properties"_s);
    m_xml.writeAttribute(kStyle, u"column-width"_s, width);
    m_xml.writeEndElement();
  }

  void cellStyle(const QString &name, const QString &dataStyle) {
    startStyle(name, u"table-cell"_s);
    m_xml.writeAttribute(kStyle, u"data-style-name"_s, dataStyle);
    m_xml.writeEndElement();
  }

  void writeSheet(const Sheet &sheet) {
    m_xml.writeStartElement(kTable, u"table"_s);
    m_xml.writeAttribute(kTable, u"name"_s, sheet.name);
    m_xml.writeAttribute(kTable, u"style-name"_s, u"ta1"_s);
    // One column element per heading, in heading order, with the same widths that `writeStyles`
    // turned into styles, so each name it refers to exists.
    for (int width : widthsOf(sheet)) {
      m_xml.writeEmptyElement(kTable, u"table-column"_s);
      m_xml.writeAttribute(kTable, u"style-name"_s, u"co%1"_s.arg(width));
    }
    // The heading row is marked as the table's header row, apart from the data rows.
    m_xml.writeStartElement(kTable, u"table-header-rows"_s);
    headingRow(sheet.table.headings, sheet.wrapFrom);
    m_xml.writeEndElement();
    // A row writes only the cells it has, with no padding to the heading count.
    for (const QList<ClassCell> &row : sheet.table.rows) {
      m_xml.writeStartElement(kTable, u"table-row"_s);
      for (const ClassCell &cell : row) writeCell(cell);
      m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
  }

  void headingRow(const QStringList &headings, qsizetype wrapFrom) {
    m_xml.writeStartElement(kTable, u"table-row"_s);
    for (qsizetype c = 0; c < headings.size(); ++c)
      writeCell({ClassCell::Kind::Text, headings.at(c)}, c >= wrapFrom ? u"ce4"_s : u"ce3"_s);
    m_xml.writeEndElement();
  }

  // The typed kinds give the spreadsheet its value in an office attribute, and every kind also
  // gets `shown()` as its paragraph, so the cell reads the same as in the window.
  void writeCell(const ClassCell &cell, const QString &style = {}) {
    m_xml.writeStartElement(kTable, u"table-cell"_s);
    if (!style.isEmpty()) m_xml.writeAttribute(kTable, u"style-name"_s, style);
    switch (cell.kind) {
      case ClassCell::Kind::Number:
        typed(u"float"_s, u"value"_s, cell.value.toString());
        break;
      case ClassCell::Kind::Percent:
        m_xml.writeAttribute(kTable, u"style-name"_s, u"ce1"_s);
        // The value is stored as 0 to 100 and the spreadsheet wants a fraction: 72 is written as
        // 0.72, then shown by N1 as "72%".
        typed(u"percentage"_s, u"value"_s, QString::number(cell.value.toInt() / 100.0));
        break;
      case ClassCell::Kind::DateTime:
        m_xml.writeAttribute(kTable, u"style-name"_s, u"ce2"_s);
        // The spreadsheet's date value, ISO form with no time zone, as "2026-12-13T10:31:00".
        typed(u"date"_s, u"date-value"_s, cell.value.toDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s));
        break;
      case ClassCell::Kind::Text:
        // An empty text cell gets no value type and no paragraph, so the spreadsheet sees it as
        // empty.
        if (!cell.shown().isEmpty()) m_xml.writeAttribute(kOffice, u"value-type"_s, u"string"_s);
        break;
    }
    if (!cell.shown().isEmpty()) m_xml.writeTextElement(kText, u"p"_s, cell.shown());
    m_xml.writeEndElement();
  }

  void typed(const QString &type, const QString &attribute, const QString &value) {
    m_xml.writeAttribute(kOffice, u"value-type"_s, type);
    m_xml.writeAttribute(kOffice, attribute, value);
  }

  QXmlStreamWriter m_xml;
};

// The manifest lists the package root under the spreadsheet's media type and each of the three XML
// parts; the archive entries for them are added in `ClassTableFile::ods`.
QByteArray manifest() {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.writeStartDocument();
  xml.writeNamespace(kManifest, u"manifest"_s);
  xml.writeStartElement(kManifest, u"manifest"_s);
  xml.writeAttribute(kManifest, u"version"_s, u"1.2"_s);
  for (const auto &[path, type] : {std::pair{u"/"_s, QString::fromLatin1(kMimeType)},
                                   {u"content.xml"_s, u"text/xml"_s},
                                   {u"styles.xml"_s, u"text/xml"_s},
                                   {u"settings.xml"_s, u"text/xml"_s}}) {
    xml.writeEmptyElement(kManifest, u"file-entry"_s);
    xml.writeAttribute(kManifest, u"full-path"_s, path);
    xml.writeAttribute(kManifest, u"media-type"_s, type);
  }
  xml.writeEndDocument();
  return bytes;
}

// The master page every sheet prints by: A4 landscape, one page wide
// (ODF 1.3 names the fit style:scale-to-X; LibreOffice before it read
// its own loext: name).
QByteArray styles() {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.writeStartDocument();
  for (const auto &[ns, prefix] :
       {std::pair{kOffice, u"office"_s}, {kStyle, u"style"_s}, {kFo, u"fo"_s}, {kLoext, u"loext"_s}})
    xml.writeNamespace(ns, prefix);
  xml.writeStartElement(kOffice, u"document-styles"_s);
  // Version 1.3 because `style:scale-to-X` is an ODF 1.3 attribute; the other parts say 1.2.
  xml.writeAttribute(kOffice, u"version"_s, u"1.3"_s);
  xml.writeStartElement(kOffice, u"automatic-styles"_s);
  xml.writeStartElement(kStyle, u"page-layout"_s);
  xml.writeAttribute(kStyle, u"name"_s, u"pm1"_s);
  xml.writeEmptyElement(kStyle, u"page-layout-properties"_s);
  xml.writeAttribute(kFo, u"page-width"_s, u"297mm"_s);
  xml.writeAttribute(kFo, u"page-height"_s, u"210mm"_s);
  xml.writeAttribute(kStyle, u"print-orientation"_s, u"landscape"_s);
  // Both names are written with the same value, so a reader that knows either one fits the page to
  // one page wide.
  xml.writeAttribute(kStyle, u"scale-to-X"_s, u"1"_s);
  xml.writeAttribute(kLoext, u"scale-to-X"_s, u"1"_s);
  xml.writeEndElement();
  // Closes automatic-styles; `writeEndDocument` below closes the master page's parent elements.
  xml.writeEndElement();
  xml.writeStartElement(kOffice, u"master-styles"_s);
  xml.writeEmptyElement(kStyle, u"master-page"_s);
  xml.writeAttribute(kStyle, u"name"_s, u"Landscape"_s);
  xml.writeAttribute(kStyle, u"page-layout-name"_s, u"pm1"_s);
  xml.writeEndDocument();
  return bytes;
}

// The heading row frozen on every sheet, and on the results the columns
// up to the learner's name.
QByteArray settings(int frozenColumns) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.writeStartDocument();
  xml.writeNamespace(kOffice, u"office"_s);
  xml.writeNamespace(kConfig, u"config"_s);
  xml.writeStartElement(kOffice, u"document-settings"_s);
  xml.writeAttribute(kOffice, u"version"_s, u"1.2"_s);
  xml.writeStartElement(kOffice, u"settings"_s);
  xml.writeStartElement(kConfig, u"config-item-set"_s);
  xml.writeAttribute(kConfig, u"name"_s, u"ooo:view-settings"_s);
  xml.writeStartElement(kConfig, u"config-item-map-indexed"_s);
  xml.writeAttribute(kConfig, u"name"_s, u"Views"_s);
  xml.writeStartElement(kConfig, u"config-item-map-entry"_s);
  // Writes one typed config item with its value as text.
  const auto item = [&xml](const QString &name, const QString &type, const QString &value) {
    xml.writeStartElement(kConfig, u"config-item"_s);
    xml.writeAttribute(kConfig, u"name"_s, name);
    xml.writeAttribute(kConfig, u"type"_s, type);
    xml.writeCharacters(value);
    xml.writeEndElement();
  };
  item(u"ViewId"_s, u"string"_s, u"view1"_s);
  xml.writeStartElement(kConfig, u"config-item-map-named"_s);
  xml.writeAttribute(kConfig, u"name"_s, u"Tables"_s);
  // The names must match the sheet names in `ContentWriter::write`, or these settings reach no
  // sheet. The analysis keeps its first column fixed, the files set apart none.
  for (const auto &[sheet, columns] :
       {std::pair{u"Резултати"_s, frozenColumns}, {u"Анализ"_s, 1}, {u"Отделени"_s, 0}}) {
    xml.writeStartElement(kConfig, u"config-item-map-entry"_s);
    xml.writeAttribute(kConfig, u"name"_s, sheet);
    // Split mode 2 is a frozen split; with no columns to freeze, the horizontal mode is 0 and only
    // the heading row stays fixed.
    item(u"HorizontalSplitMode"_s, u"short"_s, columns ? u"2"_s : u"0"_s);
    item(u"VerticalSplitMode"_s, u"short"_s, u"2"_s);
    // The split falls after `columns` columns and after the first row; the right and bottom panes
    // start at those positions.
    item(u"HorizontalSplitPosition"_s, u"int"_s, QString::number(columns));
    item(u"VerticalSplitPosition"_s, u"int"_s, u"1"_s);
    item(u"ActiveSplitRange"_s, u"short"_s, u"2"_s);
    item(u"PositionLeft"_s, u"int"_s, u"0"_s);
    item(u"PositionRight"_s, u"int"_s, QString::number(columns));
    item(u"PositionTop"_s, u"int"_s, u"0"_s);
    item(u"PositionBottom"_s, u"int"_s, u"1"_s);
    xml.writeEndElement();
  }
  xml.writeEndDocument();
  return bytes;
}

// Adds `bytes` as entry `name`, stored uncompressed when `stored` is set. The buffer source is
// given 0 for freeing, so libzip does not take the bytes and reads them only when the archive is
// closed.
bool addEntry(zip_t *archive, const char *name, const QByteArray &bytes, bool stored) {
  zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
  // libzip keeps the source only when the add succeeds; on failure it is freed here.
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  // Compressed entries are left at libzip's default method; a stored entry fails the add if its
  // method cannot be set.
  return !stored || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
}

}  // namespace

// libzip writes the archive when it is closed, from the buffers given, so
// they live until then.
QByteArray ClassTableFile::ods(const ClassTable &table) {
  // The archive is written to a file in a temporary folder that is removed when this function
  // returns, after the file has been read back.
  const QTemporaryDir folder;
  if (!folder.isValid()) return {};
  const QString path = folder.filePath(u"table.ods"_s);
  QByteArray content;
  ContentWriter(content).write(table);
  const QByteArray manifestBytes = manifest();
  const QByteArray stylesBytes = styles();
  // Freezes the results sheet up to and including the learner's name: with `nameColumn` 1, two
  // columns.
  const QByteArray settingsBytes = settings(table.nameColumn + 1);
  int error = 0;
  zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return {};
  // The entries go in this order, so "mimetype" is the first in the archive; the && stops at the
  // first failed add.
  const bool added =
      addEntry(archive, "mimetype", kMimeType, true) && addEntry(archive, "content.xml", content, false) &&
      addEntry(archive, "styles.xml", stylesBytes, false) && addEntry(archive, "settings.xml", settingsBytes, false) &&
      addEntry(archive, "META-INF/manifest.xml", manifestBytes, false);
  if (!added) {
    // `zip_discard` frees the archive without writing it, so a failed build leaves no partly
    // written file.
    zip_discard(archive);
    return {};
  }
  // A failed close leaves the archive open, so it is still discarded here.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return {};
  }
  QFile file(path);
  // An empty result on any failure tells the caller that nothing was made.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
