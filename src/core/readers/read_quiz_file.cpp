// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/read_quiz_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "core/model/hand_in_address.h"
#include "core/model/limits.h"
#include "core/readers/authority_reader.h"
#include "core/readers/bounded_file.h"
#include "core/readers/class_list_reader.h"
#include "core/readers/foreign_file.h"
#include "core/readers/gift/gift_reader.h"
#include "core/readers/office/documents/document_reader.h"
#include "core/readers/office/sheets/spreadsheet_reader.h"
#include "core/readers/problem_list.h"
#include "core/readers/text/quiz_text.h"
#include "core/readers/text/read_cancellation.h"
#include "core/readers/text/table_reader.h"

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
  if (const QString foreign = foreignFileMessage(bytes, info.suffix()); !foreign.isEmpty()) return failed(foreign);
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
  QString problem;
  const std::optional<QByteArray> bytes = readBoundedFile(path, tooLargeMessage(info), problem);
  return bytes ? readBytes(info, *bytes) : failed(problem);
}

// The certificate authority a quiz names, read from its file; what is
// wrong with it is a problem on the line that names it.
void readAuthority(QuizSettings::Authority &authority, const QString &quizFolder, QList<Problem> &problems) {
  if (authority.file.isEmpty()) return;
  authority.file = QDir::cleanPath(QDir(quizFolder).absoluteFilePath(authority.file));
  const AuthorityReader read = AuthorityReader::read(authority.file);
  authority.pem = read.pem;
  const Problem problem{authority.line, read.problem};
  if (!read.problem.isEmpty() && !problems.contains(problem)) problems << problem;
}

// The class list and certificate authority each quiz names, read from
// their files, whose problems join the quiz file's on lines of their own.
// The questions of a GIFT file share one list, read once.
QuizFile withNamedFilesRead(QuizFile file, const QString &quizFolder) {
  const bool readWell = file.problems.isEmpty();
  QHash<QString, ClassListFile> reads;
  for (Content &quiz : file.quizzes) {
    readAuthority(quiz.settings.authority, quizFolder, file.problems);
    ClassList &list = quiz.settings.classList;
    if (!list.isGiven()) continue;
    list.file = QDir::cleanPath(QDir(quizFolder).absoluteFilePath(list.file));
    if (!reads.contains(list.file)) reads.insert(list.file, ClassListReader::read(list.file));
    const ClassListFile &read = reads[list.file];
    list.members = read.members;
    for (const Problem &problem : read.problems)
      if (!file.problems.contains(problem)) file.problems << problem;
  }
  if (!file.problems.isEmpty()) {
    file.quizzesOfABadList = readWell ? file.quizzes : QList<Content>();
    file.quizzes.clear();
    if (!readWell) file.names.clear();
  }
  return file;
}

}  // namespace

QuizFile readQuizFile(const QString &path) {
  const QFileInfo info(path);
  const QuizFile read =
      withNamedFilesRead(withHandInResolved(readQuizBytes(path), info.absolutePath()), info.absolutePath());
  // What a read that was asked to stop gave is not the file's.
  if (ReadCancellation::requested()) return failed(u"Четенето на файла е спряно."_s);
  return read;
}
