// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as an OpenDocument spreadsheet: content.xml written with
// Qt's XML writer, packed by libzip with the "mimetype" entry first and
// stored, as the format asks.
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <zip.h>

#include "core/results/class_table.h"
#include "core/results/class_table_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Namespace URIs of the content and the manifest; write() binds their prefixes once, on the root
// element.
const QString kOffice = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"_s;
const QString kTable = u"urn:oasis:names:tc:opendocument:xmlns:table:1.0"_s;
const QString kText = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"_s;
const QString kStyle = u"urn:oasis:names:tc:opendocument:xmlns:style:1.0"_s;
const QString kNumber = u"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"_s;
const QString kFo = u"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"_s;
const QString kManifest = u"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"_s;
// The same bytes serve as the "mimetype" entry and as the media type of "/" in the manifest.
const QByteArray kMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// Writes content.xml into the byte array it is given. Each instance is used for one document.
class ContentWriter {
 public:
  explicit ContentWriter(QByteArray &bytes) : m_xml(&bytes) {}

  void write(const ClassTable &table) {
    m_xml.writeStartDocument();
    for (const auto &[ns, prefix] : {std::pair{kOffice, u"office"_s}, {kTable, u"table"_s}, {kText, u"text"_s},
                                     {kStyle, u"style"_s}, {kNumber, u"number"_s}, {kFo, u"fo"_s}})
      m_xml.writeNamespace(ns, prefix);
    // The namespaces must be declared before this first element so that they land on it.
    m_xml.writeStartElement(kOffice, u"document-content"_s);
    m_xml.writeAttribute(kOffice, u"version"_s, u"1.2"_s);
    // The styles come before the body because cells refer to N1, N2 and ce1 to ce3 by name.
    writeStyles();
    m_xml.writeStartElement(kOffice, u"body"_s);
    m_xml.writeStartElement(kOffice, u"spreadsheet"_s);
    writeResults(table);
    writeSetApart(table);
    // Ending the document closes every element still open: spreadsheet, body and document-content.
    m_xml.writeEndDocument();
  }

 private:
  // A percent with no decimals; a date as dd.mm.yyyy hh:mm; bold headings.
  void writeStyles() {
    m_xml.writeStartElement(kOffice, u"automatic-styles"_s);
    // N1 shows a fraction as a whole percent, so 0.88 appears as "88%".
    m_xml.writeStartElement(kNumber, u"percentage-style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, u"N1"_s);
    m_xml.writeEmptyElement(kNumber, u"number"_s);
    m_xml.writeAttribute(kNumber, u"decimal-places"_s, u"0"_s);
    m_xml.writeAttribute(kNumber, u"min-integer-digits"_s, u"1"_s);
    m_xml.writeTextElement(kNumber, u"text"_s, u"%"_s);
    m_xml.writeEndElement();
    m_xml.writeStartElement(kNumber, u"date-style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, u"N2"_s);
    // Each pair is a date part and the text that follows it, giving day.month.year hours:minutes;
    // nothing follows the minutes.
    for (const auto &[part, after] : {std::pair{u"day"_s, u"."_s}, {u"month"_s, u"."_s}, {u"year"_s, u" "_s},
                                      {u"hours"_s, u":"_s}, {u"minutes"_s, QString()}}) {
      m_xml.writeEmptyElement(kNumber, part);
      m_xml.writeAttribute(kNumber, u"style"_s, u"long"_s);
      if (!after.isEmpty()) m_xml.writeTextElement(kNumber, u"text"_s, after);
    }
    m_xml.writeEndElement();
    // ce1 and ce2 tie cell styles to the data styles N1 and N2; writeCell puts them on percent and
    // date cells.
    cellStyle(u"ce1"_s, u"N1"_s);
    cellStyle(u"ce2"_s, u"N2"_s);
    columnStyle(u"co1"_s, u"5cm"_s);
    columnStyle(u"co2"_s, u"3.5cm"_s);
    // ce3, a bold cell style, is used for the heading rows.
    m_xml.writeStartElement(kStyle, u"style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, u"ce3"_s);
    m_xml.writeAttribute(kStyle, u"family"_s, u"table-cell"_s);
    m_xml.writeEmptyElement(kStyle, u"text-properties"_s);
    m_xml.writeAttribute(kFo, u"font-weight"_s, u"bold"_s);
    m_xml.writeEndElement();
    // Closes automatic-styles.
    m_xml.writeEndElement();
  }

  // A named column width; co1 is 5cm and co2 is 3.5cm.
  void columnStyle(const QString &name, const QString &width) {
    m_xml.writeStartElement(kStyle, u"style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, name);
    m_xml.writeAttribute(kStyle, u"family"_s, u"table-column"_s);
    m_xml.writeEmptyElement(kStyle, u"table-column-properties"_s);
    m_xml.writeAttribute(kStyle, u"column-width"_s, width);
    m_xml.writeEndElement();
  }

  // The names' column and the dates' are wide enough for what they hold.
  void writeColumns(const QStringList &styles) {
    for (const QString &style : styles) {
      m_xml.writeEmptyElement(kTable, u"table-column"_s);
      m_xml.writeAttribute(kTable, u"style-name"_s, style);
    }
  }

  void cellStyle(const QString &name, const QString &dataStyle) {
    m_xml.writeEmptyElement(kStyle, u"style"_s);
    m_xml.writeAttribute(kStyle, u"name"_s, name);
    m_xml.writeAttribute(kStyle, u"family"_s, u"table-cell"_s);
    m_xml.writeAttribute(kStyle, u"data-style-name"_s, dataStyle);
  }

  void writeResults(const ClassTable &table) {
    m_xml.writeStartElement(kTable, u"table"_s);
    m_xml.writeAttribute(kTable, u"name"_s, u"Резултати"_s);
    // Only the first three columns get widths: the name gets co1, the class and the date get co2,
    // and later columns keep the default.
    writeColumns({u"co1"_s, u"co2"_s, u"co2"_s});
    headingRow(table.headings);
    for (const QList<ClassCell> &row : table.rows) {
      m_xml.writeStartElement(kTable, u"table-row"_s);
      for (const ClassCell &cell : row) writeCell(cell);
      m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
  }

  void writeSetApart(const ClassTable &table) {
    m_xml.writeStartElement(kTable, u"table"_s);
    m_xml.writeAttribute(kTable, u"name"_s, u"Отделени"_s);
    // The file and the reason both get the wide column.
    writeColumns({u"co1"_s, u"co1"_s});
    headingRow(table.setApartHeadings);
    for (const QStringList &row : table.setApartRows) {
      m_xml.writeStartElement(kTable, u"table-row"_s);
      // The set-apart rows are plain strings, so each one is wrapped as a text cell.
      for (const QString &text : row) writeCell({ClassCell::Kind::Text, text});
      m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
  }

  void headingRow(const QStringList &headings) {
    m_xml.writeStartElement(kTable, u"table-row"_s);
    // Every heading is a text cell in the bold style ce3.
    for (const QString &heading : headings) writeCell({ClassCell::Kind::Text, heading}, u"ce3"_s);
    m_xml.writeEndElement();
  }

  void writeCell(const ClassCell &cell, const QString &style = {}) {
    m_xml.writeStartElement(kTable, u"table-cell"_s);
    // Only the heading rows pass a style, and they are text cells.
    if (!style.isEmpty()) m_xml.writeAttribute(kTable, u"style-name"_s, style);
    switch (cell.kind) {
      case ClassCell::Kind::Number:
        // The value attribute holds the integer as a decimal string.
        typed(u"float"_s, u"value"_s, cell.value.toString());
        break;
      case ClassCell::Kind::Percent:
        m_xml.writeAttribute(kTable, u"style-name"_s, u"ce1"_s);
        // A percent is stored as a fraction, so 88 becomes 0.88, which N1 shows again as "88%".
        typed(u"percentage"_s, u"value"_s, QString::number(cell.value.toInt() / 100.0));
        break;
      case ClassCell::Kind::DateTime:
        m_xml.writeAttribute(kTable, u"style-name"_s, u"ce2"_s);
        // The date value is local time without a zone, matching the time ClassTable put in the
        // cell.
        typed(u"date"_s, u"date-value"_s, cell.value.toDateTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s));
        break;
      case ClassCell::Kind::Text:
        // An empty text cell gets no value type and no paragraph, so it stays a blank cell.
        if (!cell.shown().isEmpty()) m_xml.writeAttribute(kOffice, u"value-type"_s, u"string"_s);
        break;
    }
    // The paragraph carries the displayed form, such as "88 %" for a percent, while the value
    // attributes carry the number itself.
    if (!cell.shown().isEmpty()) m_xml.writeTextElement(kText, u"p"_s, cell.shown());
    m_xml.writeEndElement();
  }

  void typed(const QString &type, const QString &attribute, const QString &value) {
    m_xml.writeAttribute(kOffice, u"value-type"_s, type);
    m_xml.writeAttribute(kOffice, attribute, value);
  }

  QXmlStreamWriter m_xml;
};

// The manifest lists two entries: the package root "/" with the spreadsheet media type, and
// content.xml.
QByteArray manifest() {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.writeStartDocument();
  xml.writeNamespace(kManifest, u"manifest"_s);
  xml.writeStartElement(kManifest, u"manifest"_s);
  xml.writeAttribute(kManifest, u"version"_s, u"1.2"_s);
  for (const auto &[path, type] : {std::pair{u"/"_s, QString::fromLatin1(kMimeType)}, {u"content.xml"_s, u"text/xml"_s}}) {
    xml.writeEmptyElement(kManifest, u"file-entry"_s);
    xml.writeAttribute(kManifest, u"full-path"_s, path);
    xml.writeAttribute(kManifest, u"media-type"_s, type);
  }
  xml.writeEndDocument();
  return bytes;
}

// The buffer source is made without taking ownership, so the bytes must stay alive until the
// archive is closed. If adding the file fails, the source is freed here. With stored set, the
// entry is written uncompressed.
bool addEntry(zip_t *archive, const char *name, const QByteArray &bytes, bool stored) {
  zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return !stored || zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
}

}  // namespace

// libzip writes the archive when it is closed, from the buffers given, so
// they live until then.
QByteArray ClassTableFile::ods(const ClassTable &table) {
  // The temporary folder, with the archive in it, is removed when the function returns, after the
  // bytes have been read back.
  const QTemporaryDir folder;
  if (!folder.isValid()) return {};
  const QString path = folder.filePath(u"table.ods"_s);
  QByteArray content;
  // The content and manifest bytes are locals that outlive zip_close, which is when libzip reads
  // them.
  ContentWriter(content).write(table);
  const QByteArray manifestBytes = manifest();
  int error = 0;
  zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return {};
  // "mimetype" goes in first and uncompressed, as the format asks. The && chain stops at the first
  // entry that fails.
  const bool added = addEntry(archive, "mimetype", kMimeType, true) && addEntry(archive, "content.xml", content, false) &&
                     addEntry(archive, "META-INF/manifest.xml", manifestBytes, false);
  if (!added) {
    // zip_discard drops the archive without writing anything.
    zip_discard(archive);
    return {};
  }
  // zip_close is where the file is actually written. When it fails, the archive is still open and
  // must be discarded.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return {};
  }
  QFile file(path);
  // A read failure yields an empty array, the same result as every other failure here.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
