// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/read_quiz_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/readers/foreign_file.h"
#include "core/readers/gift/gift_reader.h"
#include "core/readers/text/read_cancellation.h"
#include "core/readers/office/documents/document_reader.h"
#include "core/readers/office/sheets/spreadsheet_reader.h"
#include "core/readers/text/table_reader.h"
#include "core/readers/text/quiz_text.h"
#include "core/vocabulary/hand_in_address.h"
#include "core/vocabulary/problem_list.h"
#include "core/vocabulary/limits.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QuizFile failed(const QString &message) { return {{}, {{0, message}}, {}}; }

// A GIFT file by its name, a table by its name (.tsv is one whatever its
// separator), or, for .txt and other endings, by what it holds.
enum class Kind { Gift, TabTable, CommaTable, AnyTable };

Kind kindOf(const QFileInfo &info, const QByteArray &bytes) {
  const QString suffix = info.suffix().toLower();
  if (suffix == u"gift"_s) return Kind::Gift;
  if (suffix == u"zorva"_s) return Kind::TabTable;
  if (suffix == u"csv"_s) return Kind::CommaTable;
  if (suffix == u"tsv"_s) return Kind::AnyTable;
  ProblemList ignored;
  const std::optional<QString> text = decodeQuizText(bytes, ignored);
  return text && !TableReader::opensAsTable(*text) ? Kind::Gift : Kind::AnyTable;
}

// A spreadsheet or a document grows past the limit by what is embedded in
// it, pictures above all (a school's logo), which a quiz never takes from
// there.
QString tooLargeMessage(const QFileInfo &info) {
  const QString suffix = info.suffix().toLower();
  if (suffix == u"ods"_s || suffix == u"xlsx"_s)
    return u"Таблицата е по-голяма от 1 MiB: махнете вмъкнатите в нея картинки и други обекти. Картинките на "
           "теста стоят като файлове в папката му, а името им — в четвъртата клетка на реда."_s;
  if (suffix == u"odt"_s || suffix == u"docx"_s)
    return u"Документът е по-голям от 1 MiB: махнете вмъкнатите в него картинки и други обекти, например "
           "емблемата на училището. Картинките на теста стоят като файлове в папката му, а името им — в "
           "четвъртата клетка на реда."_s;
  return fileTooLargeMessage();
}

// The name of a file's quiz when nothing in it names the quiz.
QString titleOf(const QFileInfo &info) {
  return info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
}

// The quiz or problems of a file's bytes, by what they are.
QuizFile readBytes(const QFileInfo &info, const QByteArray &bytes) {
  if (bytes.startsWith("PK\x03\x04")) {
    if (std::optional<QuizFile> document = DocumentReader::read(bytes, info.absolutePath(), titleOf(info)))
      return *document;
    if (std::optional<QuizFile> sheet = SpreadsheetReader::read(bytes, info.absolutePath(), titleOf(info)))
      return *sheet;
  }
  if (const QString foreign = foreignFileMessage(bytes, info.suffix()); !foreign.isEmpty())
    return failed(foreign);
  switch (kindOf(info, bytes)) {
    case Kind::Gift:
      return GiftReader::read(bytes, titleOf(info));
    case Kind::TabTable:
      return TableReader::read(bytes, info.absolutePath(), u"\t", {titleOf(info)});
    case Kind::CommaTable:
      return TableReader::read(bytes, info.absolutePath(), u",;\t", {titleOf(info)});
    case Kind::AnyTable:
      break;
  }
  return TableReader::read(bytes, info.absolutePath(), u"\t;,", {titleOf(info)});
}

// A hand-in folder is named relative to the quiz file's folder, so that
// the same quiz works from a shared drive mounted anywhere; a server's
// address stays as the teacher wrote it.
QuizFile withHandInResolved(QuizFile file, const QString &quizFolder) {
  for (Content &quiz : file.quizzes)
    if (!quiz.handInFolder.isEmpty() && !HandInAddress::isAddress(quiz.handInFolder))
      quiz.handInFolder = QDir::cleanPath(QDir(quizFolder).absoluteFilePath(quiz.handInFolder));
  return file;
}

// The quiz or problems of the file at `path`.
QuizFile readQuizBytes(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists())
    return failed(u"Файлът не съществува: проверете името и папката."_s);
  if (!info.isFile())
    return failed(u"Това не е файл, а папка или специално устройство: посочете файла на теста."_s);
  if (info.size() > QuizFileLimits::kMaxFileBytes)
    return failed(tooLargeMessage(info));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return failed(u"Файлът не може да се отвори за четене: проверете правата за достъп до него."_s);
  // One byte more than the limit tells a file that grew since its size was
  // asked.
  const QByteArray bytes = file.read(QuizFileLimits::kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return failed(u"Файлът не може да се прочете докрай: проверете носителя и опитайте отново."_s);
  return readBytes(info, bytes);
}

}  // namespace

QuizFile readQuizFile(const QString &path) {
  const QFileInfo info(path);
  const QuizFile read = withHandInResolved(readQuizBytes(path), info.absolutePath());
  // What a read that was asked to stop gave is not the file's.
  if (ReadCancellation::requested())
    return failed(u"Четенето на файла е спряно."_s);
  return read;
}
