// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/sheets/xlsx_workbook.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include "core/model/limits.h"
#include "core/readers/office/package/xml_walker.h"
#include "core/readers/office/package/zip_archive.h"
#include "core/readers/office/sheets/sheet_choice.h"
#include "core/readers/office/sheets/xlsx_sheet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder of a part, where the targets of its relationships are
// relative to.
QString folderOf(const QString &part) { return part.left(part.lastIndexOf(u'/') + 1); }

QString relationshipsPartOf(const QString &part) {
  return folderOf(part) + u"_rels/"_s + part.mid(part.lastIndexOf(u'/') + 1) + u".rels"_s;
}

QString partNamed(const QString &folder, QStringView target) {
  if (target.startsWith(u'/')) return target.mid(1).toString();
  return QDir::cleanPath(folder + target.toString());
}

// What `parse` makes of the part `part`, which a workbook may lack: then,
// or after a fault, an empty one. A part that cannot be read or parsed
// sets `fault`.
template <typename T>
T optionalPart(ZipArchive &zip, const QString &part, Sheet::Fault &fault,
               std::optional<T> (*parse)(const QByteArray &)) {
  if (part.isEmpty() || fault != Sheet::Fault::None) return T();
  const ZipArchive::Entry entry = zip.read(part);
  if (entry.status != ZipArchive::Status::Read) {
    fault = Sheet::faultOf(entry.status);
    return T();
  }
  std::optional<T> read = parse(entry.bytes);
  if (!read) fault = Sheet::Fault::Damaged;
  return std::move(read).value_or(T());
}

}  // namespace

// The workbook's sheets are offered in the order of their tabs; a part
// that several sheets name is read for the first of them alone: what it
// held then, it holds again.
Sheet XlsxWorkbook::quizSheet(ZipArchive &zip, const QString &workbook) {
  const ZipArchive::Entry entry = zip.read(workbook);
  if (entry.status != ZipArchive::Status::Read) return {Sheet::faultOf(entry.status), {}};
  const SheetList list = sheetsOf(entry.bytes);
  QSet<QString> wanted;
  for (const SheetEntry &sheet : list.sheets) wanted.insert(sheet.id);
  QHash<QString, QString> worksheets;  // by relationship id
  QString sharedStringsPart, stylesPart;
  Sheet::Fault fault = Sheet::Fault::None;
  visitRelationships(zip, workbook, fault, [&](const Relationship &relationship) {
    if (relationship.type.endsWith(u"/worksheet"_s) && wanted.contains(relationship.id))
      worksheets.insert(relationship.id, relationship.target);
    else if (relationship.type.endsWith(u"/sharedStrings"_s) && sharedStringsPart.isEmpty())
      sharedStringsPart = relationship.target;
    else if (relationship.type.endsWith(u"/styles"_s) && stylesPart.isEmpty())
      stylesPart = relationship.target;
    return true;
  });
  // A workbook of numbers alone has no shared strings; one without styles
  // shows every number as General.
  const QStringList sharedStrings = optionalPart(zip, sharedStringsPart, fault, &XlsxSheet::sharedStrings);
  XlsxStyles styles = optionalPart(zip, stylesPart, fault, &XlsxStyles::read);
  styles.setDate1904(list.date1904);
  if (fault != Sheet::Fault::None) return {fault, {}};
  QSet<QString> read;
  SheetChoice choice;
  for (const SheetEntry &entry : list.sheets) {
    const QString part = worksheets.value(entry.id);
    if (part.isEmpty() || read.contains(part)) continue;
    read.insert(part);
    const ZipArchive::Entry worksheet = zip.read(part);
    Sheet sheet = worksheet.status == ZipArchive::Status::Read ? XlsxSheet::read(worksheet.bytes, sharedStrings, styles)
                                                               : Sheet{Sheet::faultOf(worksheet.status), {}};
    sheet.name = entry.name;
    if (choice.offer(std::move(sheet), entry.hidden)) return choice.chosen();
  }
  const Sheet chosen = choice.chosen();
  return list.damaged && chosen.fault == Sheet::Fault::Empty ? Sheet{Sheet::Fault::Damaged, {}} : chosen;
}

// The first kMaxSheets sheets of the workbook; a damaged workbook gives
// the sheets before the damage.
XlsxWorkbook::SheetList XlsxWorkbook::sheetsOf(const QByteArray &workbookXml) {
  SheetList list;
  XmlWalker walker(workbookXml);
  while (list.sheets.size() < QuizFileLimits::kMaxSheets && walker.next()) {
    if (walker.isStart(u"sheet")) {
      const QStringView state = walker.attribute(u"state");
      list.sheets.append({walker.attribute(u"id").toString(), walker.attribute(u"name").toString(),
                          state == u"hidden" || state == u"veryHidden"});
    } else if (walker.isStart(u"workbookPr")) {
      const QStringView date1904 = walker.attribute(u"date1904");
      list.date1904 = date1904 == u"1" || date1904 == u"true";
    }
  }
  list.damaged = walker.failed();
  return list;
}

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
  if (walker.failed()) fault = Sheet::Fault::Damaged;
}

QString XlsxWorkbook::workbookOf(ZipArchive &zip) {
  Sheet::Fault fault = Sheet::Fault::None;
  QString workbook;
  visitRelationships(zip, {}, fault, [&zip, &workbook](const Relationship &relationship) {
    if (relationship.type.endsWith(u"/officeDocument"_s) && zip.contains(relationship.target))
      workbook = relationship.target;
    return workbook.isEmpty();
  });
  return workbook;
}
