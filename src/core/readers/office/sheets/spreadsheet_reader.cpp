// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/sheets/spreadsheet_reader.h"

#include "core/model/limits.h"
#include "core/readers/office/package/xml_markup_check.h"
#include "core/readers/office/package/zip_archive.h"
#include "core/readers/office/sheets/ods_sheet.h"
#include "core/readers/office/sheets/sheet_choice.h"
#include "core/readers/office/sheets/xlsx_workbook.h"
#include "core/readers/text/table_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// True only when the mimetype entry reads and starts with the OpenDocument spreadsheet type; being
// a prefix test, a longer type that begins with it also counts.
bool isOpenDocumentSheet(ZipArchive &zip) {
  const ZipArchive::Entry mimetype = zip.read(u"mimetype"_s);
  return mimetype.status == ZipArchive::Status::Read &&
         mimetype.bytes.startsWith("application/vnd.oasis.opendocument.spreadsheet");
}

// When content.xml cannot be read, the sheet carries the fault that Sheet::faultOf gives for the
// read status and has no rows.
Sheet odsSheet(ZipArchive &zip) {
  const ZipArchive::Entry content = zip.read(u"content.xml"_s);
  if (content.status == ZipArchive::Status::Read) return OdsSheet::read(content.bytes);
  return {Sheet::faultOf(content.status), {}};
}

}  // namespace

// The size limits are shown in MiB by integer division, so a limit that is not a whole number of
// MiB shows rounded down.
QString SpreadsheetReader::faultMessage(Sheet::Fault fault) {
  switch (fault) {
    case Sheet::Fault::TooLarge:
      return u"Таблицата е твърде голяма, когато се разопакова (част от нея надхвърля %1 MiB): оставете в нея "
             "само листа с теста и я запишете отново."_s.arg(QuizFileLimits::kMaxPartBytes / (1024 * 1024));
    case Sheet::Fault::TooLargeInAll:
      return u"Таблицата е твърде голяма, когато се разопакова (частите ѝ заедно надхвърлят %1 MiB): оставете в "
             "нея само листа с теста и я запишете отново."_s.arg(QuizFileLimits::kMaxUnpackedBytes / (1024 * 1024));
    case Sheet::Fault::Empty:
      return u"Таблицата няма попълнени клетки: напишете теста в един от листовете, с ред „Заглавие“ и по един ред "
             "за всеки израз."_s;
    case Sheet::Fault::Overfull:
      return u"Листът има повече от %1 попълнени реда, а тестът побира до %2 израза и %3 излишни значения: "
             "оставете в листа само редовете на теста."_s.arg(QString::number(QuizFileLimits::kMaxSheetRows),
                                                              QString::number(QuizFileLimits::kMaxItems),
                                                              QString::number(QuizFileLimits::kMaxDistractors));
    case Sheet::Fault::Crowded:
      return u"Таблицата е твърде голяма за тест: има повече от %1 елемента (клетки, стилове, откъси с различно "
             "форматиране). Оставете в нея само листа с теста, изчистете форматирането и я запишете отново."_s.arg(
                 maxMarkupShown());
    // Damaged and None share the closing message, as does any value the switch does not name.
    case Sheet::Fault::Damaged:
    case Sheet::Fault::None:
      break;
  }
  return u"Таблицата е повредена и не може да се прочете: отворете я в LibreOffice Calc или Excel и я "
         "запишете отново."_s;
}

// A spreadsheet that fails to read still yields a QuizFile, holding only the fault's message at 0,
// so that only a non-spreadsheet gives nothing.
std::optional<QuizFile> SpreadsheetReader::read(const QByteArray &bytes, const QString &folder,
                                                const QString &fileTitle) {
  const std::optional<Sheet> sheet = sheetOf(bytes);
  if (!sheet) return std::nullopt;
  if (sheet->fault != Sheet::Fault::None) return QuizFile{{}, {{0, faultMessage(sheet->fault)}}, {}};
  // A default sheet name such as "Sheet1" gives an empty given name here, which leaves the title
  // to fileTitle.
  return TableReader::readSheet(sheet->rows, folder, {fileTitle, SheetChoice::givenName(*sheet)}, sheet->notes);
}

// OpenDocument is tried first, by its mimetype entry, then xlsx through its workbook part; a zip
// that is neither, or no zip at all, gives nothing rather than a fault.
std::optional<Sheet> SpreadsheetReader::sheetOf(const QByteArray &bytes) {
  ZipArchive zip(bytes);
  if (!zip.isOpen()) return std::nullopt;
  if (isOpenDocumentSheet(zip)) return odsSheet(zip);
  if (const QString workbook = XlsxWorkbook::workbookOf(zip); !workbook.isEmpty())
    return XlsxWorkbook::quizSheet(zip, workbook);
  return std::nullopt;
}
