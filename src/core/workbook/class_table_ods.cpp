// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as an OpenDocument spreadsheet: content.xml written with
// Qt's XML writer, packed by libzip with the "mimetype" entry first and
// stored, as the format asks.
#include <zip.h>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <algorithm>

#include "core/export/class_table.h"
#include "core/workbook/class_table_file.h"
#include "core/workbook/workbook_sheet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// These are the namespace URIs of the package's XML parts; the prefix bound to each is chosen at
// every startDocument() call.
const QString kOffice = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"_s;
const QString kTable = u"urn:oasis:names:tc:opendocument:xmlns:table:1.0"_s;
const QString kText = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"_s;
const QString kStyle = u"urn:oasis:names:tc:opendocument:xmlns:style:1.0"_s;
const QString kNumber = u"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"_s;
const QString kFo = u"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"_s;
const QString kManifest = u"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"_s;
const QString kConfig = u"urn:oasis:names:tc:opendocument:xmlns:config:1.0"_s;
const QString kLoext = u"urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0"_s;
// The content of the mimetype entry, also the media type of the manifest's root entry.
const QByteArray kMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// The width of a column of `characters` in millimetres.
int millimetres(int characters) { return std::min(characters * 2 + 3, 100); }

// The master page a sheet `pages` pages wide prints by.
QString masterPage(int pages) { return u"Landscape%1"_s.arg(pages); }

// Starts an XML document of the package with its root element.
void startDocument(QXmlStreamWriter &xml, const QList<std::pair<QString, QString>> &namespaces, const QString &root) {
  xml.writeStartDocument();
  for (const auto &[ns, prefix] : namespaces) xml.writeNamespace(ns, prefix);
  // Only the manifest's root lives in the manifest namespace; the roots of content, styles and
  // settings are office elements, so the URI is picked by the root's name.
  xml.writeStartElement(root == u"manifest" ? kManifest : kOffice, root);
}

// write() ends with writeEndDocument(), which closes every element still open, so one writer
// serves a single write() call into the caller's byte array.
class ContentWriter {
 public:
  explicit ContentWriter(QByteArray &bytes) : m_xml(&bytes) {}

  void write(const QList<WorkbookSheet> &sheets) {
    startDocument(m_xml,
                  {{kOffice, u"office"_s},
                   {kTable, u"table"_s},
                   {kText, u"text"_s},
                   {kStyle, u"style"_s},
                   {kNumber, u"number"_s},
                   {kFo, u"fo"_s}},
                  u"document-content"_s);
    // Automatic styles are written before the body, whose columns, tables and cells refer to them
    // by name.
    m_xml.writeAttribute(kOffice, u"version"_s, u"1.2"_s);
    writeStyles(sheets);
    m_xml.writeStartElement(kOffice, u"body"_s);
    m_xml.writeStartElement(kOffice, u"spreadsheet"_s);
    for (const WorkbookSheet &sheet : sheets) writeSheet(sheet);
    m_xml.writeEndDocument();
  }

 private:
  // A column style for every width, a table style for every print width,
  // bold headings (wrapped over the items), the numbers by their
  // decimals, percents, the date, and the fills of right and wrong.
  void writeStyles(const QList<WorkbookSheet> &sheets) {
    m_xml.writeStartElement(kOffice, u"automatic-styles"_s);
    // Widths are collected in millimetres, so character widths that give the same size share one
    // co style: 12 characters give co27, and 49 and 60 both reach the 100 mm cap and share co100.
    QList<int> widths;
    QList<int> pages;
    for (const WorkbookSheet &sheet : sheets) {
      for (int width : sheet.widths())
        if (!widths.contains(millimetres(width))) widths << millimetres(width);
      // Each distinct print width gets one ta table style, pointing at the master page of the same
      // count that styles() writes.
      if (!pages.contains(sheet.pagesWide())) pages << sheet.pagesWide();
    }
    for (int width : widths) {
      startStyle(u"co%1"_s.arg(width), u"table-column"_s);
      m_xml.writeEmptyElement(kStyle, u"table-column-properties"_s);
      m_xml.writeAttribute(kStyle, u"column-width"_s, u"%1mm"_s.arg(width));
      m_xml.writeEndElement();
    }
    for (int count : pages) {
      startStyle(u"ta%1"_s.arg(count), u"table"_s);
      m_xml.writeAttribute(kStyle, u"master-page-name"_s, masterPage(count));
      m_xml.writeEndElement();
    }
    // ce3 is the plain bold heading and ce4 the wrapped one, which headingRow() uses from wrapFrom
    // on.
    headingStyle(u"ce3"_s, false);
    headingStyle(u"ce4"_s, true);
    // There are three decimal counts, 0 to 2, because writeCell() clamps every cell's decimals to
    // that range. Cell style n1 refers to data style N1 with one decimal, and p2 to P2 with two
    // decimals and a percent sign.
    for (int decimals = 0; decimals < 3; ++decimals) {
      numberStyle(u"number-style"_s, u"N%1"_s.arg(decimals), decimals, {});
      numberStyle(u"percentage-style"_s, u"P%1"_s.arg(decimals), decimals, u"%"_s);
      cellStyle(u"n%1"_s.arg(decimals), u"N%1"_s.arg(decimals));
      cellStyle(u"p%1"_s.arg(decimals), u"P%1"_s.arg(decimals));
    }
    dateStyle();
    // ce2 shows DateTime cells through the D1 data style.
    cellStyle(u"ce2"_s, u"D1"_s);
    fillStyle(u"right"_s, ClassCell::Tone::Right);
    fillStyle(u"wrong"_s, ClassCell::Tone::Wrong);
    m_xml.writeEndElement();
  }

  // The style element is left open for the caller to add properties and close.
  void startStyle(const QString &name, const QString &family) {
    m_xml.writeStartElement(kStyle, u"style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, name);
    m_xml.writeAttribute(kStyle, u"family"_s, family);
  }

  void headingStyle(const QString &name, bool wrapped) {
    startStyle(name, u"table-cell"_s);
    if (wrapped) {
      m_xml.writeEmptyElement(kStyle, u"table-cell-properties"_s);
      m_xml.writeAttribute(kFo, u"wrap-option"_s, u"wrap"_s);
      m_xml.writeAttribute(kStyle, u"vertical-align"_s, u"top"_s);
    }
    m_xml.writeEmptyElement(kStyle, u"text-properties"_s);
    m_xml.writeAttribute(kFo, u"font-weight"_s, u"bold"_s);
    m_xml.writeEndElement();
  }

  // Writes one data style with exactly `decimals` places and at least one integer digit, so 0.5
  // shows as 0.5 and not .5. `after`, when given, follows the number as text.
  void numberStyle(const QString &element, const QString &name, int decimals, const QString &after) {
    m_xml.writeStartElement(kNumber, element);
    m_xml.writeAttribute(kStyle, u"name"_s, name);
    m_xml.writeEmptyElement(kNumber, u"number"_s);
    m_xml.writeAttribute(kNumber, u"decimal-places"_s, QString::number(decimals));
    m_xml.writeAttribute(kNumber, u"min-decimal-places"_s, QString::number(decimals));
    m_xml.writeAttribute(kNumber, u"min-integer-digits"_s, u"1"_s);
    if (!after.isEmpty()) m_xml.writeTextElement(kNumber, u"text"_s, after);
    m_xml.writeEndElement();
  }

  // dd.mm.yyyy hh:mm
  void dateStyle() {
    m_xml.writeStartElement(kNumber, u"date-style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, u"D1"_s);
    // Each part is written in its long form and followed by its separator, giving day.month.year
    // hours:minutes, with no text after the minutes.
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
  }

  void cellStyle(const QString &name, const QString &dataStyle) {
    startStyle(name, u"table-cell"_s);
    m_xml.writeAttribute(kStyle, u"data-style-name"_s, dataStyle);
    m_xml.writeEndElement();
  }

  void fillStyle(const QString &name, ClassCell::Tone tone) {
    startStyle(name, u"table-cell"_s);
    m_xml.writeEmptyElement(kStyle, u"table-cell-properties"_s);
    // A throwaway Text cell of the given tone supplies the fill, so the file uses the colours of
    // ClassCell::fill(), written as a #rrggbb name.
    m_xml.writeAttribute(kFo, u"background-color"_s, ClassCell{ClassCell::Kind::Text, {}, 0, tone}.fill().name());
    m_xml.writeEmptyElement(kStyle, u"paragraph-properties"_s);
    m_xml.writeAttribute(kFo, u"text-align"_s, u"center"_s);
    m_xml.writeEndElement();
  }

  // The fixed columns are the sheet's header columns, which a print
  // repeats on every page; the first heading row is its header row.
  void writeSheet(const WorkbookSheet &sheet) {
    m_xml.writeStartElement(kTable, u"table"_s);
    m_xml.writeAttribute(kTable, u"name"_s, sheet.name);
    // The table style ta<N> carries the print width, with N being pagesWide().
    m_xml.writeAttribute(kTable, u"style-name"_s, u"ta%1"_s.arg(sheet.pagesWide()));
    const QList<int> widths = sheet.widths();
    for (qsizetype c = 0; c < widths.size(); ++c) {
      // The first fixedColumns columns sit inside table-header-columns, opened before column 0 and
      // closed after column fixedColumns - 1. With 2 fixed columns, columns 0 and 1 are inside it.
      if (c == 0 && sheet.fixedColumns > 0) m_xml.writeStartElement(kTable, u"table-header-columns"_s);
      m_xml.writeEmptyElement(kTable, u"table-column"_s);
      m_xml.writeAttribute(kTable, u"style-name"_s, u"co%1"_s.arg(millimetres(widths.at(c))));
      if (c + 1 == sheet.fixedColumns) m_xml.writeEndElement();
    }
    for (const CellTable &table : sheet.tables) {
      // The first table is recognised by its address, as the loop walks the sheet's own list by
      // reference.
      const bool first = &table == &sheet.tables.constFirst();
      if (first) {
        m_xml.writeStartElement(kTable, u"table-header-rows"_s);
      } else {
        m_xml.writeEmptyElement(kTable, u"table-row"_s);  // a blank row between tables
      }
      // Only the first table's headings wrap from wrapFrom and sit in table-header-rows, which a
      // print repeats. Later tables pass their own column count, so none of their headings wrap.
      headingRow(table.headings, first ? sheet.wrapFrom : table.headings.size());
      if (first) m_xml.writeEndElement();
      for (const QList<ClassCell> &row : table.rows) {
        m_xml.writeStartElement(kTable, u"table-row"_s);
        for (const ClassCell &cell : row) writeCell(cell);
        m_xml.writeEndElement();
      }
    }
    m_xml.writeEndElement();
  }

  void headingRow(const QStringList &headings, qsizetype wrapFrom) {
    m_xml.writeStartElement(kTable, u"table-row"_s);
    for (qsizetype c = 0; c < headings.size(); ++c)
      writeCell({ClassCell::Kind::Text, headings.at(c)}, c >= wrapFrom ? u"ce4"_s : u"ce3"_s);
    m_xml.writeEndElement();
  }

  void writeCell(const ClassCell &cell, const QString &style = {}) {
    m_xml.writeStartElement(kTable, u"table-cell"_s);
    // Clamping keeps decimals within the n0 to n2 and p0 to p2 styles that writeStyles() defines;
    // a cell asking for 4 decimals gets n2.
    const int decimals = std::clamp(cell.decimals, 0, 2);
    switch (cell.kind) {
      case ClassCell::Kind::Number:
        m_xml.writeAttribute(kTable, u"style-name"_s, u"n%1"_s.arg(decimals));
        // The value is typed as a float with 15 significant digits. The shown text written below
        // goes with it as the displayed paragraph.
        typed(u"float"_s, u"value"_s, QString::number(cell.value.toDouble(), 'g', 15));
        break;
      case ClassCell::Kind::Percent:
        m_xml.writeAttribute(kTable, u"style-name"_s, u"p%1"_s.arg(decimals));
        // A Percent cell holds the percent itself, so 85 is stored as 0.85 for the percentage
        // style to show as 85%.
        typed(u"percentage"_s, u"value"_s, QString::number(cell.value.toDouble() / 100.0, 'g', 15));
        break;
      case ClassCell::Kind::DateTime:
        m_xml.writeAttribute(kTable, u"style-name"_s, u"ce2"_s);
        // The date value is written in ISO form, with no time zone and no milliseconds.
        typed(u"date"_s, u"date-value"_s, cell.value.toDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s));
        break;
      case ClassCell::Kind::Text:
        // A right or wrong tone takes its fill style over the heading style passed in. A text cell
        // with neither tone and no style passed gets no style attribute.
        if (const QString name = cell.tone == ClassCell::Tone::Right   ? u"right"_s
                                 : cell.tone == ClassCell::Tone::Wrong ? u"wrong"_s
                                                                       : style;
            !name.isEmpty())
          m_xml.writeAttribute(kTable, u"style-name"_s, name);
        // An empty text cell gets no value type and, below, no paragraph, so it stays an empty
        // cell.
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

// Lists the package root with the spreadsheet media type and the three XML parts written by ods().
QByteArray manifest() {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  startDocument(xml, {{kManifest, u"manifest"_s}}, u"manifest"_s);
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

// A master page for each print width the sheets need: A4 landscape, so
// many pages wide (ODF 1.3 names the fit style:scale-to-X; LibreOffice
// before it read its own loext: name).
QByteArray styles(const QList<WorkbookSheet> &sheets) {
  QList<int> pages;
  for (const WorkbookSheet &sheet : sheets)
    if (!pages.contains(sheet.pagesWide())) pages << sheet.pagesWide();
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  startDocument(xml, {{kOffice, u"office"_s}, {kStyle, u"style"_s}, {kFo, u"fo"_s}, {kLoext, u"loext"_s}},
                u"document-styles"_s);
  xml.writeAttribute(kOffice, u"version"_s, u"1.3"_s);
  xml.writeStartElement(kOffice, u"automatic-styles"_s);
  for (int count : pages) {
    xml.writeStartElement(kStyle, u"page-layout"_s);
    // The pm<N> names join the page layouts to master pages through page-layout-name. For a sheet
    // 2 pages wide, content's ta2 points at master page Landscape2, which uses pm2.
    xml.writeAttribute(kStyle, u"name"_s, u"pm%1"_s.arg(count));
    xml.writeEmptyElement(kStyle, u"page-layout-properties"_s);
    xml.writeAttribute(kFo, u"page-width"_s, u"297mm"_s);
    xml.writeAttribute(kFo, u"page-height"_s, u"210mm"_s);
    xml.writeAttribute(kStyle, u"print-orientation"_s, u"landscape"_s);
    // Only the width in pages is fixed; with no page count set for the height, rows run onto as
    // many pages as they need.
    xml.writeAttribute(kStyle, u"scale-to-X"_s, QString::number(count));
    xml.writeAttribute(kLoext, u"scale-to-X"_s, QString::number(count));
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeStartElement(kOffice, u"master-styles"_s);
  for (int count : pages) {
    xml.writeEmptyElement(kStyle, u"master-page"_s);
    xml.writeAttribute(kStyle, u"name"_s, masterPage(count));
    xml.writeAttribute(kStyle, u"page-layout-name"_s, u"pm%1"_s.arg(count));
  }
  xml.writeEndDocument();
  return bytes;
}

// Each sheet's heading row frozen, and its fixed columns.
QByteArray settings(const QList<WorkbookSheet> &sheets) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  startDocument(xml, {{kOffice, u"office"_s}, {kConfig, u"config"_s}}, u"document-settings"_s);
  xml.writeAttribute(kOffice, u"version"_s, u"1.2"_s);
  xml.writeStartElement(kOffice, u"settings"_s);
  xml.writeStartElement(kConfig, u"config-item-set"_s);
  xml.writeAttribute(kConfig, u"name"_s, u"ooo:view-settings"_s);
  xml.writeStartElement(kConfig, u"config-item-map-indexed"_s);
  xml.writeAttribute(kConfig, u"name"_s, u"Views"_s);
  xml.writeStartElement(kConfig, u"config-item-map-entry"_s);
  // Writes one typed config-item element holding its value as text.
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
  for (const WorkbookSheet &sheet : sheets) {
    const int columns = sheet.fixedColumns;
    xml.writeStartElement(kConfig, u"config-item-map-entry"_s);
    xml.writeAttribute(kConfig, u"name"_s, sheet.name);
    // Split mode 2 freezes the panes. A sheet with no fixed columns gets horizontal mode 0, while
    // the vertical split always freezes the first row.
    item(u"HorizontalSplitMode"_s, u"short"_s, columns ? u"2"_s : u"0"_s);
    item(u"VerticalSplitMode"_s, u"short"_s, u"2"_s);
    // The split positions count columns and rows: with 3 fixed columns, the freeze falls after the
    // third column and after row 1.
    item(u"HorizontalSplitPosition"_s, u"int"_s, QString::number(columns));
    item(u"VerticalSplitPosition"_s, u"int"_s, u"1"_s);
    item(u"ActiveSplitRange"_s, u"short"_s, u"2"_s);
    item(u"PositionLeft"_s, u"int"_s, u"0"_s);
    // The right and bottom panes start scrolled to just past the frozen part, at column `columns`
    // and row 1.
    item(u"PositionRight"_s, u"int"_s, QString::number(columns));
    item(u"PositionTop"_s, u"int"_s, u"0"_s);
    item(u"PositionBottom"_s, u"int"_s, u"1"_s);
    xml.writeEndElement();
  }
  xml.writeEndDocument();
  return bytes;
}

bool addEntry(zip_t *archive, const char *name, const QByteArray &bytes, bool stored) {
  // With freep set to 0, libzip leaves freeing `bytes` to the caller.
  zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // A source that zip_file_add() rejected still belongs to the caller and is freed here; once a
    // source is added, the archive owns it.
    zip_source_free(source);
    return false;
  }
  // Only stored entries change their compression; the rest keep libzip's default. The index is
  // that of the entry just added.
  return !stored || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
}

}  // namespace

// libzip writes the archive when it is closed, from the buffers given, so
// they live until then.
QByteArray ClassTableFile::ods(const ClassTable &table) {
  // The archive is built as a real file in a folder of its own. The folder is removed with
  // `folder` when this function returns, after the bytes have been read back.
  const QTemporaryDir folder;
  if (!folder.isValid()) return {};
  const QString path = folder.filePath(u"table.ods"_s);
  const QList<WorkbookSheet> sheets = WorkbookSheet::of(table);
  QByteArray content;
  // The four parts are built before the archive opens. Their byte arrays stay in scope past
  // zip_close(), which reads them.
  ContentWriter(content).write(sheets);
  const QByteArray manifestBytes = manifest();
  const QByteArray stylesBytes = styles(sheets);
  const QByteArray settingsBytes = settings(sheets);
  int error = 0;
  // ZIP_TRUNCATE starts an empty archive even if the path already exists.
  zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return {};
  // The && chain stops at the first failure. mimetype is added first and stored, so it is the
  // archive's first entry and is uncompressed.
  const bool added =
      addEntry(archive, "mimetype", kMimeType, true) && addEntry(archive, "content.xml", content, false) &&
      addEntry(archive, "styles.xml", stylesBytes, false) && addEntry(archive, "settings.xml", settingsBytes, false) &&
      addEntry(archive, "META-INF/manifest.xml", manifestBytes, false);
  if (!added) {
    // zip_discard() frees the archive without writing it, so no partial file is read back.
    zip_discard(archive);
    return {};
  }
  // On success, zip_close() writes and frees the archive. On failure the archive is still open and
  // is freed by zip_discard().
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return {};
  }
  QFile file(path);
  // A file that cannot be read gives empty bytes, which save() reports as a failure.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
