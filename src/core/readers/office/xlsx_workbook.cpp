// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/xlsx_workbook.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include "core/readers/office/xlsx_sheet.h"
#include "core/readers/office/xml_walker.h"
#include "core/readers/office/zip_archive.h"
#include "core/vocabulary/limits.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder of a part, where the targets of its relationships are
// relative to.
QString folderOf(const QString &part) { return part.left(part.lastIndexOf(u'/') + 1); }

// For "xl/workbook.xml" this gives "xl/_rels/workbook.xml.rels". For the empty part both folder
// and file name are empty, giving "_rels/.rels", the package's own relationships.
QString relationshipsPartOf(const QString &part) {
  return folderOf(part) + u"_rels/"_s + part.mid(part.lastIndexOf(u'/') + 1) + u".rels"_s;
}

// A leading slash names the part from the archive's root. Otherwise the target is relative to
// `folder`, and cleanPath resolves "..": "xl/" with "../docProps/app.xml" gives
// "docProps/app.xml".
QString partNamed(const QString &folder, QStringView target) {
  if (target.startsWith(u'/'))
    return target.mid(1).toString();
  return QDir::cleanPath(folder + target.toString());
}

}  // namespace

// The workbook's sheets are tried in the order of their tabs; a part that
// several sheets name is read for the first of them alone: what it held
// then, it holds again.
Sheet XlsxWorkbook::firstSheet(ZipArchive &zip, const QString &workbook) {
  const ZipArchive::Entry entry = zip.read(workbook);
  if (entry.status != ZipArchive::Status::Read)
    return {Sheet::faultOf(entry.status), {}};
  // The sheet ids are read first, so only worksheet relationships that the workbook lists as
  // sheets are kept below.
  const SheetIds sheets = sheetIdsOf(entry.bytes);
  const QSet<QString> wanted(sheets.ids.cbegin(), sheets.ids.cend());
  QHash<QString, QString> worksheets;  // by relationship id
  QString sharedStringsPart;
  Sheet::Fault fault = Sheet::Fault::None;
  // The visitor always returns true, so every relationship is seen. The first sharedStrings target
  // wins over any later one.
  visitRelationships(zip, workbook, fault, [&](const Relationship &relationship) {
    if (relationship.type.endsWith(u"/worksheet"_s) && wanted.contains(relationship.id))
      worksheets.insert(relationship.id, relationship.target);
    else if (relationship.type.endsWith(u"/sharedStrings"_s) && sharedStringsPart.isEmpty())
      sharedStringsPart = relationship.target;
    return true;
  });
  const QStringList sharedStrings = sharedStringsOf(zip, sharedStringsPart, fault);
  // A fault in the relationships or in the shared strings ends the read before any sheet is
  // opened.
  if (fault != Sheet::Fault::None)
    return {fault, {}};
  QSet<QString> read;
  for (const QString &id : sheets.ids) {
    const QString part = worksheets.value(id);
    if (part.isEmpty() || read.contains(part))
      continue;
    read.insert(part);
    const ZipArchive::Entry worksheet = zip.read(part);
    // A worksheet that cannot be unpacked ends the search with its fault rather than moving on to
    // the next tab.
    if (worksheet.status != ZipArchive::Status::Read)
      return {Sheet::faultOf(worksheet.status), {}};
    const Sheet sheet = XlsxSheet::read(worksheet.bytes, sharedStrings);
    // Any sheet that is not Empty is returned, including one with a fault of its own.
    if (sheet.fault != Sheet::Fault::Empty)
      return sheet;
  }
  // Damaged is given only when no listed sheet held anything and the workbook's XML failed part
  // way.
  return {sheets.damaged ? Sheet::Fault::Damaged : Sheet::Fault::Empty, {}};
}

// The first kMaxSheets sheets of the workbook; a damaged workbook gives
// the sheets before the damage.
XlsxWorkbook::SheetIds XlsxWorkbook::sheetIdsOf(const QByteArray &workbookXml) {
  SheetIds sheets;
  XmlWalker walker(workbookXml);
  // The limit is checked before each step, so the walk stops as soon as kMaxSheets ids are in.
  while (sheets.ids.size() < QuizFileLimits::kMaxSheets && walker.next()) {
    if (walker.isStart(u"sheet"))
      sheets.ids.append(walker.attribute(u"id").toString());
  }
  sheets.damaged = walker.failed();
  return sheets;
}

// The workbook's table of shared strings, in the part `part`; a workbook
// of numbers alone has none.
QStringList XlsxWorkbook::sharedStringsOf(ZipArchive &zip, const QString &part, Sheet::Fault &fault) {
  // An empty part means the workbook names no shared strings. After an earlier fault the part is
  // not even unpacked.
  if (part.isEmpty() || fault != Sheet::Fault::None)
    return {};
  const ZipArchive::Entry entry = zip.read(part);
  if (entry.status != ZipArchive::Status::Read) {
    fault = Sheet::faultOf(entry.status);
    return {};
  }
  const std::optional<QStringList> strings = XlsxSheet::sharedStrings(entry.bytes);
  if (!strings)
    fault = Sheet::Fault::Damaged;
  return strings.value_or(QStringList());
}

// An unreadable relationships part sets the fault. A visitor returning false stops the walk before
// the walker's failure is checked.
void XlsxWorkbook::visitRelationships(ZipArchive &zip, const QString &part, Sheet::Fault &fault,
                                      const std::function<bool(const Relationship &)> &visit) {
  const ZipArchive::Entry entry = zip.read(relationshipsPartOf(part));
  if (entry.status != ZipArchive::Status::Read) {
    fault = Sheet::faultOf(entry.status);
    return;
  }
  XmlWalker walker(entry.bytes);
  while (walker.next()) {
    if (walker.isStart(u"Relationship") &&
        !visit({walker.attribute(u"Id").toString(), walker.attribute(u"Type").toString(),
                partNamed(folderOf(part), walker.attribute(u"Target"))}))
      return;
  }
  if (walker.failed())
    fault = Sheet::Fault::Damaged;
}

QString XlsxWorkbook::workbookOf(ZipArchive &zip) {
  Sheet::Fault fault = Sheet::Fault::None;
  QString workbook;
  // Returning workbook.isEmpty() stops at the first officeDocument target the archive holds. The
  // fault is ignored, so any failure just leaves the result empty.
  visitRelationships(zip, {}, fault, [&zip, &workbook](const Relationship &relationship) {
    if (relationship.type.endsWith(u"/officeDocument"_s) && zip.contains(relationship.target))
      workbook = relationship.target;
    return workbook.isEmpty();
  });
  return workbook;
}
