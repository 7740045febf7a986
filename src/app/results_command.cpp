// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/results_command.h"

#include <termios.h>
#include <unistd.h>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>

#include "app/command_line.h"
#include "core/classwork/class_results.h"
#include "core/classwork/web_dav_folder_copy.h"
#include "core/export/class_table.h"
#include "core/handin/hand_in_check.h"
#include "core/handin/password_to_ask.h"
#include "core/model/hand_in_address.h"
#include "core/readers/problem_lines.h"
#include "core/readers/read_quiz_file.h"
#include "core/workbook/class_table_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void writeTable(const ClassTable &table, QTextStream &out) {
  out << table.headings.join(u'\t') << '\n';
  for (const QList<ClassCell> &row : table.rows) {
    QStringList cells;
    for (const ClassCell &cell : row) cells << cell.shown();
    out << cells.join(u'\t') << '\n';
  }
}

// A file's name as one line: a name that holds a line break or another
// control character could otherwise print a forged "FILE: reason" line.
QString printable(const QString &path) {
  QString shown;
  for (const QChar c : QDir::toNativeSeparators(path))
    shown += c.unicode() < 0x20 || c.unicode() == 0x7f ? u"\\x%1"_s.arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
  return shown;
}

void writeNotes(const ClassResults &results, QTextStream &err) {
  for (const SetApartFile &file : results.setApart) err << printable(file.file) << ": " << file.reason << '\n';
  for (const ClassRow &row : results.rows)
    if (!row.gradeNote.isEmpty()) err << printable(row.file) << ": " << row.gradeNote << '\n';
}

// The address with its password asked for on the terminal, unechoed,
// when it names a user without one; as it is in a script, where no one
// answers and the server says why not.
QString withPasswordAsked(const QString &address, QTextStream &err) {
  if (!PasswordToAsk::isMissing(address) || !::isatty(STDIN_FILENO)) return address;
  const HandInAddress place(address);
  err << QStringLiteral("Паролата на „%1“ на сървъра %2: ").arg(place.userName(), place.server());
  err.flush();
  termios before{};
  const bool echoes = ::tcgetattr(STDIN_FILENO, &before) == 0;
  if (echoes) {
    termios silent = before;
    silent.c_lflag &= ~tcflag_t(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
  }
  const QString password = QTextStream(stdin).readLine(1024);
  if (echoes) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
  err << '\n';
  return password.isEmpty() ? address : PasswordToAsk::filledIn(address, password);
}

// The results of a WebDAV folder, read from a copy of it as from any
// folder; every file is named by its address on the server.
std::optional<ClassResults> collectFromServer(const QString &address, const QList<Content> &quizzes, QTextStream &err,
                                              bool &incomplete) {
  WebDavFolderCopy copy(withPasswordAsked(address, err), nullptr);
  QEventLoop loop;
  QObject::connect(&copy, &WebDavFolderCopy::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
  copy.start();
  if (copy.problem().isEmpty()) loop.exec();
  if (!copy.problem().isEmpty()) {
    err << copy.problem() << '\n';
    return std::nullopt;
  }
  ClassResults results = ClassResults::collect(copy.folder(), quizzes);
  for (ClassRow &row : results.rows) row.file = copy.addressOf(row.file);
  for (SetApartFile &file : results.setApart) file.file = copy.addressOf(file.file);
  results.setApart = copy.setApart() + results.setApart;
  incomplete = copy.isIncomplete();
  return results;
}

}  // namespace

int collectResults(const CommandLine &command, QTextStream &out, QTextStream &err) {
  QuizFile quiz;
  if (!command.quizFile.isEmpty()) {
    quiz = readQuizFile(command.quizFile);
    if (!quiz.isUsable()) {
      err << problemLines(command.quizFile, quiz.problems).join(u'\n') << '\n';
      return 1;
    }
  }
  const QString folder = command.files.value(0);
  std::optional<ClassResults> collected;
  bool incomplete = false;
  if (HandInAddress::isAddress(folder)) {
    collected = collectFromServer(folder, quiz.quizzes, err, incomplete);
  } else if (const QFileInfo info(folder); !info.isDir() || !info.isReadable()) {
    // A class list would give a row to every learner: a folder that is not
    // there must not pass for a class that handed nothing in.
    err << HandInCheck::shownPlace(folder) << u": папката липсва или не може да се чете"_s << '\n';
    return 1;
  } else {
    collected = ClassResults::collect(folder, quiz.quizzes);
  }
  if (!collected) return 1;
  const ClassResults &results = *collected;
  writeNotes(results, err);
  if (results.rows.isEmpty()) {
    err << HandInCheck::shownPlace(folder) << u": няма резултати от теста"_s << '\n';
    return 1;
  }
  const ClassTable table(results);
  writeTable(table, out);
  // Results the server listed and did not give whole are named above;
  // the table stands, and the exit says it is not the whole class.
  const int status = incomplete ? 1 : 0;
  if (command.tableFile.isEmpty()) return status;
  const WriteOutcome written = ClassTableFile::save(table, QDir::current().absoluteFilePath(command.tableFile));
  if (written.ok()) return status;
  err << command.tableFile << ": " << written.error << '\n';
  return 1;
}
