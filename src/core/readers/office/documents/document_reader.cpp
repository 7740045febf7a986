// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The office room's documents: the quiz tables of Writer (.odt) and Word (.docx) documents, read into table rows
// through the package's zip and bounded XML.
#include "core/readers/office/documents/document_reader.h"

#include "core/model/limits.h"
#include "core/readers/office/documents/word_document.h"
#include "core/readers/office/documents/writer_document.h"
#include "core/readers/office/package/xml_markup_check.h"
#include "core/readers/office/package/zip_archive.h"
#include "core/readers/text/table_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns a sheet's fault into the message the learner sees. The size limits are shown in whole MiB
// by integer division, so a limit that is not a whole number of MiB is shown rounded down.
QString faultMessage(Sheet::Fault fault) {
  switch (fault) {
    case Sheet::Fault::TooLarge:
      return u"Документът е твърде голям, когато се разопакова (част от него надхвърля %1 MiB): оставете в него "
             "само таблицата на теста и текста над нея и го запишете отново."_s.arg(QuizFileLimits::kMaxPartBytes /
                                                                                    (1024 * 1024));
    case Sheet::Fault::TooLargeInAll:
      return u"Документът е твърде голям, когато се разопакова (частите му заедно надхвърлят %1 MiB): оставете в "
             "него само таблицата на теста и текста над нея и го запишете отново."_s.arg(
                 QuizFileLimits::kMaxUnpackedBytes / (1024 * 1024));
    case Sheet::Fault::Empty:
      return u"В документа няма таблица с изрази и значения. Тестът се чете от първата таблица, в която поне два "
             "реда имат по две попълнени клетки: израз в първата, значение във втората, а по желание обяснение в "
             "третата и име на картинка в четвъртата. Заглавие на теста е първият абзац над таблицата, който е "
             "заглавие (стил „Заглавие“ или „Заглавие 1“), а без такъв — първият, който е целият в получер шрифт; "
             "абзаците между него и таблицата са указанията."_s;
    case Sheet::Fault::Overfull:
      // The row, item and distractor limits all come from QuizFileLimits, so the message stays in
      // step with the limits it names.
      return u"Таблицата на теста има повече от %1 попълнени реда, а тестът побира до %2 израза и %3 излишни "
             "значения: оставете в таблицата само редовете на теста."_s.arg(
                 QString::number(QuizFileLimits::kMaxSheetRows), QString::number(QuizFileLimits::kMaxItems),
                 QString::number(QuizFileLimits::kMaxDistractors));
    case Sheet::Fault::Crowded:
      return u"Документът е твърде голям за тест: има повече от %1 елемента (абзаци, клетки, откъси с различно "
             "форматиране). Оставете в него само таблицата на теста и текста над нея, изчистете форматирането на "
             "текста и го запишете отново."_s.arg(maxMarkupShown());
    // Damaged breaks out to the default message after the switch. None does too, though read never
    // passes it, since it only calls faultMessage for a sheet with a fault.
    case Sheet::Fault::Damaged:
    case Sheet::Fault::None:
      break;
  }
  return u"Документът е повреден и не може да се прочете: отворете го в Word или LibreOffice Writer и го "
         "запишете отново."_s;
}

}  // namespace

std::optional<QuizFile> DocumentReader::read(const QByteArray &bytes, const QString &folder, const QString &fileTitle) {
  const std::optional<Sheet> sheet = sheetOf(bytes);
  if (!sheet) return std::nullopt;
  if (sheet->fault != Sheet::Fault::None) return QuizFile{{}, {{0, faultMessage(sheet->fault)}}, {}};
  return TableReader::readSheet(sheet->rows, folder, {fileTitle});
}

std::optional<Sheet> DocumentReader::sheetOf(const QByteArray &bytes) {
  ZipArchive zip(bytes);
  // Bytes that do not open as a zip archive are not a document here, and give nullopt rather than
  // a fault.
  if (!zip.isOpen()) return std::nullopt;
  // Writer's layout is tried first, and Word's only when WriterDocument::sheetOf gives nullopt. So
  // a package that both would accept is read as a Writer document.
  if (std::optional<Sheet> sheet = WriterDocument::sheetOf(zip)) return sheet;
  return WordDocument::sheetOf(zip);
}
