// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/foreign_file.h"

#include "core/readers/pictures/picture_header.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kMakeATable =
    u"напишете теста в таблица (LibreOffice Calc, Excel, Google Sheets) и я запишете като текст, "
    "разделен с табулации (.txt, .tsv) или със запетаи (.csv)"_s;

QString documentMessage(const QString &what) {
  return u"Файлът е %1, а не тест: %2, или напишете въпросите във формат GIFT."_s.arg(what, kMakeATable);
}

QString zipMessage(const QString &suffix) {
  if (suffix == u"docx"_s || suffix == u"odt"_s)
    return documentMessage(u"документ на Word или Writer"_s);
  if (suffix == u"ods"_s || suffix == u"xlsx"_s)
    return u"Файлът е наречен като таблица (.%1), но не е таблица на LibreOffice Calc или Excel: повреден е "
           "или е друг архив. Отворете таблицата в програмата ѝ и я запишете отново като .ods или .xlsx."_s.arg(
               suffix);
  return documentMessage(u"архив (ZIP)"_s);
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
  if (bytes.startsWith("PK\x03\x04"))
    return zipMessage(ending);
  if (bytes.startsWith("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"))
    return documentMessage(u"документ на стар Word или Excel (.doc, .xls)"_s);
  if (bytes.startsWith("{\\rtf"))
    return documentMessage(u"документ във формат RTF"_s);
  if (bytes.startsWith("%PDF"))
    return documentMessage(u"документ PDF"_s);
  if (isPicture(bytes))
    return u"Файлът е картинка, а не тест: сложете я в папката на теста и напишете името ѝ в четвъртата "
           "клетка на реда на израза."_s;
  if (isBinary(bytes))
    return documentMessage(u"двоичен файл, не текст"_s);
  return {};
}
