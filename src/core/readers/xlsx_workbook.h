#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "core/readers/sheet.h"

class ZipArchive;

// An Excel workbook (.xlsx, also as Google Sheets downloads one): its parts
// found as Excel finds them. The package's relationships name the
// workbook; the workbook's name its sheets, in the order of their tabs, and
// its table of shared strings.
class XlsxWorkbook {
 public:
  // Whether the archive holds a workbook.
  static bool isWorkbook(ZipArchive &zip);
  // The first worksheet with filled cells.
  static Sheet firstSheet(ZipArchive &zip);

 private:
  struct Relationship {
    QString type;
    QString target;  // the part's name in the archive
  };
  using Relationships = QHash<QString, Relationship>;

  // The relationships of the part `part` ("" for the package), by id.
  static Relationships relationshipsOf(ZipArchive &zip, const QString &part, Sheet::Fault &fault);
  static QString workbookOf(ZipArchive &zip);
  static QStringList sharedStringsOf(ZipArchive &zip, const Relationships &relationships, Sheet::Fault &fault);
};
