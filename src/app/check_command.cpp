#include "app/check_command.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

#include "core/test_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString summary(const Content &test) {
  const auto pictures = std::count_if(test.items.cbegin(), test.items.cend(),
                                      [](const TestItem &item) { return !item.picture.isEmpty(); });
  // One form for every count, so scripts can read the line.
  return u"%1 items, %2 distractors, %3 pictures"_s.arg(QString::number(test.items.size()),
                                                       QString::number(test.distractors.size()),
                                                       QString::number(pictures));
}

// A file with several tests names each, so the teacher sees which is which.
QStringList usableLines(const QString &file, const TestFile &read) {
  if (read.tests.size() == 1)
    return {u"%1: %2"_s.arg(file, summary(read.tests.constFirst()))};
  QStringList lines;
  for (qsizetype i = 0; i < read.tests.size(); ++i)
    lines << u"%1 [%2]: %3"_s.arg(file, read.names.value(i), summary(read.tests.at(i)));
  return lines;
}

// The lines for one test file, and whether it is usable.
bool checkFile(const QString &file, QTextStream &out) {
  const TestFile read = readTestFile(file);
  const QStringList lines = read.isUsable() ? usableLines(file, read) : problemLines(file, read.problems);
  for (const QString &line : lines)
    out << line << u'\n';
  return read.isUsable();
}

// A folder stands for the test files in it, in name order: those ending in
// .zorva or .gift. Not a .txt, which is seldom a test, nor subfolders: so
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

QStringList problemLines(const QString &file, const QList<Problem> &problems) {
  QStringList lines;
  for (const Problem &problem : problems)
    lines << (problem.line > 0 ? u"%1:%2: %3"_s.arg(file, QString::number(problem.line), problem.message)
                               : u"%1: %2"_s.arg(file, problem.message));
  return lines;
}

int checkFiles(const QStringList &files, QTextStream &out) {
  bool usable = true;
  for (const QString &file : files)
    usable = (QFileInfo(file).isDir() ? checkFolder(file, out) : checkFile(file, out)) && usable;
  out.flush();
  return usable ? 0 : 1;
}
