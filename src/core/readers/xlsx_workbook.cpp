/*
 * Finds and reads the first worksheet with cells in an .xlsx package by following its relationship
 * parts. The package's own relationships name the workbook part, the workbook's relationships give
 * the targets of its sheets and its shared-strings table, and the workbook XML lists the sheets in
 * tab order. Each step reads its part through ZipArchive and reports trouble through a
 * Sheet::Fault passed by reference. Because of that, firstSheet checks the fault after every call
 * and stops at the first one. Each target is resolved against the folder of the part that names
 * it.
 */
#include "core/readers/xlsx_workbook.h"

#include <QDir>
#include <QStringList>

#include "core/readers/xlsx_sheet.h"
#include "core/readers/xml_walker.h"
#include "core/readers/zip_archive.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// An entry over the archive's size limit is reported as TooLarge; any other failed read counts as
// a damaged file.
Sheet::Fault faultOf(ZipArchive::Status status) {
  return status == ZipArchive::Status::TooLarge ? Sheet::Fault::TooLarge : Sheet::Fault::Damaged;
}

// The folder of a part, where the targets of its relationships are
// relative to.
QString folderOf(const QString &part) { return part.left(part.lastIndexOf(u'/') + 1); }

// For example, "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty part (the
// package) gives "_rels/.rels".
QString relationshipsPartOf(const QString &part) {
  return folderOf(part) + u"_rels/"_s + part.mid(part.lastIndexOf(u'/') + 1) + u".rels"_s;
}

// A target that starts with "/" is already a path in the archive, so only the slash is dropped.
// Any other target is joined to the folder and cleaned, so "xl/" with "../docProps/app.xml"
// becomes "docProps/app.xml".
QString partNamed(const QString &folder, QStringView target) {
  if (target.startsWith(u'/'))
    return target.mid(1).toString();
  return QDir::cleanPath(folder + target.toString());
}

}  // namespace

bool XlsxWorkbook::isWorkbook(ZipArchive &zip) { return !workbookOf(zip).isEmpty(); }

// The relationships and the shared strings are read before the sheet list, because a sheet element
// only names a relationship id, and the cells refer to shared strings by index.
Sheet XlsxWorkbook::firstSheet(ZipArchive &zip) {
  const QString workbook = workbookOf(zip);
  Sheet::Fault fault = Sheet::Fault::None;
  const Relationships relationships = relationshipsOf(zip, workbook, fault);
  if (fault != Sheet::Fault::None)
    return {fault, {}};
  const QStringList sharedStrings = sharedStringsOf(zip, relationships, fault);
  if (fault != Sheet::Fault::None)
    return {fault, {}};
  const ZipArchive::Entry entry = zip.read(workbook);
  if (entry.status != ZipArchive::Status::Read)
    return {faultOf(entry.status), {}};
  XmlWalker walker(entry.bytes);
  while (walker.next()) {
    if (!walker.isStart(u"sheet"))
      continue;
    // An id that is not among the relationships yields an empty Relationship, whose type fails the
    // worksheet test below, so that sheet is skipped like any non-worksheet.
    const Relationship relationship = relationships.value(walker.attribute(u"id").toString());
    if (!relationship.type.endsWith(u"/worksheet"_s))
      continue;
    const ZipArchive::Entry worksheet = zip.read(relationship.target);
    if (worksheet.status != ZipArchive::Status::Read)
      return {faultOf(worksheet.status), {}};
    const Sheet sheet = XlsxSheet::read(worksheet.bytes, sharedStrings);
    // An empty sheet moves the search to the next tab; a sheet with cells, or with any other
    // fault, ends it.
    if (sheet.fault != Sheet::Fault::Empty)
      return sheet;
  }
  // Running out of sheets means none had cells, unless the walker stopped on malformed, too deep
  // or cancelled XML.
  return {walker.failed() ? Sheet::Fault::Damaged : Sheet::Fault::Empty, {}};
}

// The workbook's table of shared strings; a workbook of numbers alone has
// none.
QStringList XlsxWorkbook::sharedStringsOf(ZipArchive &zip, const Relationships &relationships,
                                          Sheet::Fault &fault) {
  // The first relationship of this type met in the hash is the one used.
  for (const Relationship &relationship : relationships) {
    if (!relationship.type.endsWith(u"/sharedStrings"_s))
      continue;
    const ZipArchive::Entry entry = zip.read(relationship.target);
    if (entry.status != ZipArchive::Status::Read) {
      fault = faultOf(entry.status);
      return {};
    }
    const std::optional<QStringList> strings = XlsxSheet::sharedStrings(entry.bytes);
    // An unparsable table sets Damaged, and the empty list returned with it is not used, since
    // firstSheet checks the fault first.
    if (!strings)
      fault = Sheet::Fault::Damaged;
    return strings.value_or(QStringList());
  }
  return {};
}

XlsxWorkbook::Relationships XlsxWorkbook::relationshipsOf(ZipArchive &zip, const QString &part,
                                                          Sheet::Fault &fault) {
  const ZipArchive::Entry entry = zip.read(relationshipsPartOf(part));
  if (entry.status != ZipArchive::Status::Read) {
    fault = faultOf(entry.status);
    return {};
  }
  Relationships relationships;
  XmlWalker walker(entry.bytes);
  while (walker.next()) {
    if (walker.isStart(u"Relationship"))
      relationships.insert(walker.attribute(u"Id").toString(),
                           {walker.attribute(u"Type").toString(),
                            partNamed(folderOf(part), walker.attribute(u"Target"))});
  }
  // A parse failure marks the part damaged, even though the relationships read before it are still
  // returned.
  if (walker.failed())
    fault = Sheet::Fault::Damaged;
  return relationships;
}

// The workbook the package names, or nothing when it names none.
QString XlsxWorkbook::workbookOf(ZipArchive &zip) {
  Sheet::Fault fault = Sheet::Fault::None;
  // A missing package relationships part only leaves the list empty here; the fault is not looked
  // at, so the archive is simply not a workbook. The named target must also exist in the archive.
  for (const Relationship &relationship : relationshipsOf(zip, {}, fault)) {
    if (relationship.type.endsWith(u"/officeDocument"_s) && zip.contains(relationship.target))
      return relationship.target;
  }
  return {};
}
