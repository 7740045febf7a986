// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "promises.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <cstdlib>

#include "core/readers/text/table_reader.h"
#include "core/model/limits.h"
#include "environment.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Lines run from 0 (no line) to `lines`, rise or stay equal, and every entry has a message.
QString brokenProblems(const QList<Problem> &problems, int lines) {
  // A last note at line 0 counts the problems left out.
  const bool countsTheRest = problems.size() == QuizFileLimits::kMaxProblems + 1;
  if (problems.size() > QuizFileLimits::kMaxProblems + 1) return u"%1 problems"_s.arg(problems.size());
  for (qsizetype i = 0; i < problems.size(); ++i) {
    const int line = problems.at(i).line;
    if (line < 0 || line > lines) return u"a problem on line %1 of %2"_s.arg(line).arg(lines);
    const bool last = i + 1 == problems.size();
    if (i > 0 && line < problems.at(i - 1).line && !(last && countsTheRest && line == 0))
      return u"a problem on line %1 after one on line %2"_s.arg(line).arg(problems.at(i - 1).line);
    if (problems.at(i).message.isEmpty()) return u"a problem without a message"_s;
  }
  return {};
}

QString brokenQuiz(const Content &quiz, const QString &folder) {
  if (quiz.items.size() < QuizFileLimits::kMinItems || quiz.items.size() > QuizFileLimits::kMaxItems ||
      quiz.distractors.size() > QuizFileLimits::kMaxDistractors)
    return u"%1 items, %2 distractors"_s.arg(quiz.items.size()).arg(quiz.distractors.size());
  // The trailing slash keeps a sibling such as quiz2 from passing as inside quiz.
  const QString inside = QDir(folder).canonicalPath() + u'/';
  for (const QuizItem &item : quiz.items) {
    // Canonical paths resolve links, so inside.png passes and outside.png fails; a missing file
    // gives an empty path and fails too.
    if (!item.picture.isEmpty() && !QFileInfo(item.picture).canonicalFilePath().startsWith(inside))
      return u"a picture outside the folder: "_s + item.picture;
  }
  return {};
}

}  // namespace

QString brokenPromise(const QByteArray &input, const QuizFile &file, const QString &folder, int lastLine) {
  // Without `lastLine` the line count is the newlines plus one: "a\nb" gives 2, empty input gives
  // 1.
  const int lines = lastLine > 0 ? lastLine : int(input.count('\n')) + 1;
  if (const QString broken = brokenProblems(file.problems, lines); !broken.isEmpty()) return broken;
  if (const QString broken = brokenProblems(file.notes, lines); !broken.isEmpty()) return u"notes: "_s + broken;
  // An unusable file must come with neither notes nor quizzes.
  if (!file.isUsable() && !file.notes.isEmpty()) return u"notes beside problems"_s;
  if (!file.isUsable()) return file.quizzes.isEmpty() ? QString() : u"quizzes beside problems"_s;
  if (file.quizzes.isEmpty()) return u"neither quizzes nor problems"_s;
  if (file.quizzes.size() > QuizFileLimits::kMaxQuestions) return u"%1 quizzes"_s.arg(file.quizzes.size());
  // Exactly one name for each quiz, and no two alike.
  if (file.names.size() != file.quizzes.size() ||
      QSet<QString>(file.names.cbegin(), file.names.cend()).size() != file.names.size())
    return u"names not one for each quiz"_s;
  for (const Content &quiz : file.quizzes)
    if (const QString broken = brokenQuiz(quiz, folder); !broken.isEmpty()) return broken;
  return {};
}

QString problemOffTheRows(const QuizFile &file, const QList<TableRow> &rows) {
  QSet<int> lines{0};
  for (const TableRow &row : rows) lines.insert(row.line);
  for (const Problem &problem : file.problems)
    if (!lines.contains(problem.line)) return u"a problem on line %1, no row that was read"_s.arg(problem.line);
  return {};
}

void failOn(const QString &brokenPromise, const QByteArray &input) {
  if (brokenPromise.isEmpty()) return;
  std::fprintf(stderr, "broken promise: %s\ninput: %s\n", qPrintable(brokenPromise),
               input.toPercentEncoding().constData());
  // Aborting makes libFuzzer keep the input as a crash and makes a replay fail.
  std::abort();
}

void checkSheet(const QByteArray &input, const Sheet &sheet, qsizetype maxRows) {
  if (sheet.fault != Sheet::Fault::None && !sheet.rows.isEmpty()) failOn(QStringLiteral("rows beside a fault"), input);
  if (sheet.rows.size() > maxRows) failOn(QStringLiteral("too many rows"), input);
  // After a fault there are no rows to read, and those checks already ran.
  if (sheet.fault != Sheet::Fault::None) return;
  const QuizFile file = TableReader::readSheet(sheet.rows, pictureFolder());
  // Sheet row numbers do not follow the input's newlines, so lines are checked against the row
  // limit instead.
  failOn(brokenPromise(input, file, pictureFolder(), QuizFileLimits::kMaxRowNumber), input);
  failOn(problemOffTheRows(file, sheet.rows), input);
}
