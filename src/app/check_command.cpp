#include "app/check_command.h"

#include <QTextStream>
#include <algorithm>

#include "core/test_file.h"

using namespace Qt::Literals::StringLiterals;

QStringList problemLines(const QString &file, const QList<Problem> &problems) {
  QStringList lines;
  for (const Problem &problem : problems)
    lines << (problem.line > 0 ? u"%1:%2: %3"_s.arg(file).arg(problem.line).arg(problem.message)
                               : u"%1: %2"_s.arg(file, problem.message));
  return lines;
}

namespace {

QString summary(const Content &test) {
  const auto pictures = std::count_if(test.items.cbegin(), test.items.cend(),
                                      [](const TestItem &item) { return !item.picture.isEmpty(); });
  return u"%1 items, %2 distractors, %3 pictures"_s.arg(test.items.size())
      .arg(test.distractors.size())
      .arg(pictures);
}

// A file with several tests names each, so the teacher sees which is which.
QStringList goodLines(const QString &file, const TestFile &read) {
  if (read.tests.size() == 1) return {file + u": "_s + summary(read.tests.constFirst())};
  QStringList lines;
  for (qsizetype i = 0; i < read.tests.size(); ++i)
    lines << u"%1 [%2]: %3"_s.arg(file, read.names.value(i), summary(read.tests.at(i)));
  return lines;
}

}  // namespace

int checkFiles(const QStringList &files, QTextStream &out) {
  int status = 0;
  for (const QString &file : files) {
    const TestFile read = readTestFile(file);
    if (!read.isUsable()) status = 1;
    const QStringList lines =
        read.isUsable() ? goodLines(file, read) : problemLines(file, read.problems);
    for (const QString &line : lines) out << line << '\n';
  }
  out.flush();
  return status;
}
