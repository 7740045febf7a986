#include "app/check_command.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

#include "core/readers/problem_lines.h"
#include "core/readers/read_quiz_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString summary(const Content &quiz) {
  const auto pictures = std::count_if(quiz.items.cbegin(), quiz.items.cend(),
                                      [](const QuizItem &item) { return !item.picture.isEmpty(); });
  // One form for every count, so scripts can read the line.
  return u"%1 items, %2 distractors, %3 pictures"_s.arg(QString::number(quiz.items.size()),
                                                       QString::number(quiz.distractors.size()),
                                                       QString::number(pictures));
}

// A file with several quizzes names each, so the teacher sees which is which.
QStringList usableLines(const QString &file, const QuizFile &read) {
  if (read.quizzes.size() == 1)
    return {u"%1: %2"_s.arg(file, summary(read.quizzes.constFirst()))};
  QStringList lines;
  for (qsizetype i = 0; i < read.quizzes.size(); ++i)
    lines << u"%1 [%2]: %3"_s.arg(file, read.names.value(i), summary(read.quizzes.at(i)));
  return lines;
}

// The lines for one quiz file, and whether it is usable.
bool checkFile(const QString &file, QTextStream &out) {
  const QuizFile read = readQuizFile(file);
  const QStringList lines = read.isUsable() ? usableLines(file, read) : problemLines(file, read.problems);
  for (const QString &line : lines)
    out << line << u'\n';
  return read.isUsable();
}

// A folder stands for the quiz files in it, in name order: those ending in
// .zorva or .gift. Not a .txt, which is seldom a quiz, nor subfolders: so
// that "zorva --check *" in a folder of tests and pictures checks the tests.
bool checkFolder(const QString &folder, QTextStream &out) {
  const QDir dir(folder);
  const QStringList names = dir.entryList({u"*.zorva"_s, u"*.gift"_s}, QDir::Files, QDir::Name);
  if (names.isEmpty())
    out << folder << u": no test files (.zorva, .gift)\n"_s;
  bool usable = true;
  for (const QString &name : names)
    usable = checkFile(dir.filePath(name), out) && usable;
  return usable;
}

}  // namespace

int checkFiles(const QStringList &files, QTextStream &out) {
  bool usable = true;
  for (const QString &file : files)
    usable = (QFileInfo(file).isDir() ? checkFolder(file, out) : checkFile(file, out)) && usable;
  out.flush();
  return usable ? 0 : 1;
}
