// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/foreign_file.h"

#include "core/readers/pictures/picture_header.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the program opens, named in every refusal of another program's
// file, in the order a teacher most likely has them.
const QString kFormatsRead =
    u"Zorva отваря таблици на LibreOffice Calc и Excel (.ods, .xlsx), документи на Writer и Word с теста в "
    "таблица (.odt, .docx), таблици, записани като текст (.txt, .tsv, .csv), и въпроси във формат GIFT."_s;

QString refusal(const QString &what, const QString &advice) {
  return u"Файлът е %1, а не тест: %2. %3"_s.arg(what, advice, kFormatsRead);
}

const QString kCopyIntoATable =
    u"напишете или копирайте теста в таблица на Calc или Excel, или в таблица в документ на Writer или Word"_s;

QString zipMessage(const QString &suffix) {
  if (suffix == u"docx"_s || suffix == u"odt"_s)
    return u"Файлът е наречен като документ (.%1), но не е документ на Word или Writer: повреден е или е друг "
           "архив. Отворете документа в програмата му и го запишете отново като .odt или .docx."_s.arg(suffix);
  if (suffix == u"ods"_s || suffix == u"xlsx"_s)
    return u"Файлът е наречен като таблица (.%1), но не е таблица на LibreOffice Calc или Excel: повреден е "
           "или е друг архив. Отворете таблицата в програмата ѝ и я запишете отново като .ods или .xlsx."_s.arg(suffix);
  if (suffix == u"pptx"_s || suffix == u"odp"_s) return refusal(u"презентация"_s, kCopyIntoATable);
  return refusal(u"архив (ZIP)"_s, kCopyIntoATable);
}

// An old Office file (.xls, .doc, .ppt) is a compound file: the name of
// its main stream tells the program that wrote it. The directory's
// entries fill sectors of 512 bytes after the header, 128 bytes each: the
// name in UTF-16, then at byte 64 its size in bytes with the closing zero.
bool holdsStream(QByteArrayView bytes, QStringView name) {
  const QByteArray entry = QByteArray(reinterpret_cast<const char *>(name.utf16()), name.size() * 2) + '\0' + '\0';
  const char size[2] = {char(entry.size()), 0};
  for (qsizetype at = 512; at + 66 <= bytes.size(); at += 128) {
    if (bytes.sliced(at).startsWith(entry) && bytes.sliced(at + 64, 2) == QByteArrayView(size, 2)) return true;
  }
  return false;
}

// Excel 97-2003 files are not read: the one maintained library for them
// lets a file of a few kilobytes claim gigabytes of cells.
QString compoundFileMessage(QByteArrayView bytes, const QString &suffix) {
  const bool workbook = holdsStream(bytes, u"Workbook") || holdsStream(bytes, u"Book");
  const bool document = holdsStream(bytes, u"WordDocument");
  if (workbook || (!document && suffix == u"xls"_s))
    return refusal(u"таблица на стар Excel (.xls)"_s,
                   u"отворете я в LibreOffice Calc или Excel и я запишете като .ods или .xlsx"_s);
  if (document || suffix == u"doc"_s)
    return refusal(u"документ на стар Word (.doc)"_s,
                   u"отворете го в LibreOffice Writer или Word и го запишете като .odt или .docx, с теста в "
                   "таблица"_s);
  return refusal(u"файл на стар Office (.ppt или друг)"_s, kCopyIntoATable);
}

// A bitmap's two letters "BM" open many a text ("BMI", "BMW"): its
// headers must hold as well.
bool isPicture(QByteArrayView bytes) {
  return bytes.startsWith("\x89PNG") || bytes.startsWith("\xff\xd8\xff") || bytes.startsWith("GIF8") ||
         headerSize(bytes).has_value();
}

// Text in UTF-16 has zero bytes; so does a binary file, but without the
// mark that opens UTF-16 text.
bool isBinary(QByteArrayView bytes) {
  return !bytes.startsWith("\xff\xfe") && !bytes.startsWith("\xfe\xff") && bytes.contains('\0');
}

}  // namespace

QString foreignFileMessage(QByteArrayView bytes, const QString &suffix) {
  const QString ending = suffix.toLower();
  if (bytes.startsWith("PK\x03\x04")) return zipMessage(ending);
  if (bytes.startsWith("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1")) return compoundFileMessage(bytes, ending);
  if (bytes.startsWith("{\\rtf"))
    return refusal(u"документ във формат RTF"_s,
                   u"отворете го в LibreOffice Writer или Word и го запишете като .odt или .docx, с теста в таблица"_s);
  if (bytes.startsWith("%PDF")) return refusal(u"документ PDF"_s, kCopyIntoATable);
  if (isPicture(bytes))
    return u"Файлът е картинка, а не тест: сложете я в папката на теста и напишете името ѝ в четвъртата "
           "клетка на реда на израза."_s;
  if (isBinary(bytes)) return refusal(u"двоичен файл, не текст"_s, kCopyIntoATable);
  return {};
}
