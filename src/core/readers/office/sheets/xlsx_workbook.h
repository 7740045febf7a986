// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/readers/office/package/sheet.h"
#include "core/readers/office/sheets/xlsx_styles.h"

class ZipArchive;

// An Excel workbook (.xlsx, also as Google Sheets downloads one): its parts
// found as Excel finds them. The package's relationships name the
// workbook; the workbook's name its sheets, in the order of their tabs, and
// its table of shared strings. Each part is unpacked and read once, however
// often the workbook names it, and only the first QuizFileLimits::kMaxSheets
// sheets are looked at.
class XlsxWorkbook {
 public:
  // The part of the workbook the package names, or nothing when the
  // archive holds none.
  static QString workbookOf(ZipArchive &zip);
  // The worksheet that holds the quiz (see SheetChoice) of the workbook in
  // the part `workbook`, named as its tab; hidden sheets are those whose
  // state is hidden or veryHidden.
  static Sheet quizSheet(ZipArchive &zip, const QString &workbook);

 private:
  struct Relationship {
    QString id;
    QString type;
    QString target;  // the part's name in the archive
  };
  struct SheetEntry {
    QString id;  // the sheet's relationship
    QString name;
    bool hidden;
  };
  struct SheetList {
    QList<SheetEntry> sheets;  // in the order of their tabs
    bool date1904 = false;
    bool damaged = false;
  };

  // Gives `visit` each relationship of the part `part` ("" for the
  // package) until it returns false.
  static void visitRelationships(ZipArchive &zip, const QString &part, Sheet::Fault &fault,
                                 const std::function<bool(const Relationship &)> &visit);
  static SheetList sheetsOf(const QByteArray &workbookXml);
};
