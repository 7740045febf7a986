// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/results_command.h"

#include <QDir>
#include <QTextStream>

#include "app/command_line.h"
#include "core/readers/problem_lines.h"
#include "core/readers/read_quiz_file.h"
#include "core/results/class_results.h"
#include "core/results/class_table.h"
#include "core/results/class_table_file.h"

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
  const ClassResults results = ClassResults::collect(command.files.value(0), quiz.quizzes);
  writeNotes(results, err);
  if (results.rows.isEmpty()) {
    err << command.files.value(0) << u": няма резултати от теста"_s << '\n';
    return 1;
  }
  const ClassTable table(results);
  writeTable(table, out);
  if (command.tableFile.isEmpty()) return 0;
  const WriteOutcome written = ClassTableFile::save(table, QDir::current().absoluteFilePath(command.tableFile));
  if (written.ok()) return 0;
  err << command.tableFile << ": " << written.error << '\n';
  return 1;
}
