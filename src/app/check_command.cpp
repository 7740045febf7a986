// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/check_command.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

#include "core/handin/hand_in_check.h"
#include "core/model/counted_noun.h"
#include "core/model/hand_in_address.h"
#include "core/model/quiz_file_formats.h"
#include "core/readers/problem_lines.h"
#include "core/readers/read_quiz_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A quiz handed in to a server says which, so that the teacher sees the
// address was read as one; its password is never printed.
QString summary(const Content &quiz) {
  const auto pictures = std::count_if(quiz.items.cbegin(), quiz.items.cend(),
                                      [](const QuizItem &item) { return !item.picture.isEmpty(); });
  QString counts = u"%1, %2, %3"_s.arg(counted(quiz.items.size(), u"израз"_s, u"израза"_s),
                                       counted(quiz.distractors.size(), u"излишно значение"_s, u"излишни значения"_s),
                                       counted(pictures, u"картинка"_s, u"картинки"_s));
  const ClassList &list = quiz.settings.classList;
  if (list.isGiven())
    counts += u", списък на класа: %1 (%2)"_s.arg(counted(list.members.size(), u"ученик"_s, u"ученици"_s),
                                                  QDir::toNativeSeparators(list.file));
  if (!HandInAddress::isAddress(quiz.handInFolder)) return counts;
  return u"%1; резултатите се предават на сървъра %2 в „%3“"_s.arg(counts, HandInAddress(quiz.handInFolder).server(),
                                                                   HandInCheck::shownPlace(quiz.handInFolder));
}

// A file with several quizzes names each, so the teacher sees which is
// which; what the file passed over follows, each on the line it stands on.
QStringList usableLines(const QString &file, const QuizFile &read) {
  QStringList lines;
  if (read.quizzes.size() == 1)
    lines << u"%1: %2"_s.arg(file, summary(read.quizzes.constFirst()));
  else
    for (qsizetype i = 0; i < read.quizzes.size(); ++i)
      lines << u"%1 [%2]: %3"_s.arg(file, read.names.value(i), summary(read.quizzes.at(i)));
  QList<Problem> notes;
  for (const Content &quiz : read.quizzes)
    for (const Problem &note : HandInCheck::notesOf(quiz))
      if (!notes.contains(note)) notes << note;
  return lines + problemLines(file, notes + read.notes);
}

// What stands in the way of handing the results in, for every quiz of
// the file: a hand-in folder missing, feedback "без" with nowhere to go.
QList<Problem> handInProblems(const QuizFile &read) {
  QList<Problem> problems;
  for (const Content &quiz : read.quizzes)
    for (const Problem &problem : HandInCheck::problemsOf(quiz))
      if (!problems.contains(problem)) problems << problem;
  return problems;
}

// The lines for one quiz file, and whether it is usable.
bool checkFile(const QString &file, QTextStream &out) {
  const QuizFile read = readQuizFile(file);
  const QList<Problem> handIn = read.isUsable() ? handInProblems(read) : QList<Problem>();
  const QStringList lines = !read.isUsable()   ? problemLines(file, read.problems)
                            : handIn.isEmpty() ? usableLines(file, read)
                                               : problemLines(file, handIn);
  for (const QString &line : lines) out << line << u'\n';
  return read.isUsable() && handIn.isEmpty();
}

// A folder stands for the quiz files in it, in name order: those of the
// kinds of quiz file. Not a .txt, which is seldom a quiz, nor subfolders:
// so that "zorva --check *" in a folder of tests and pictures checks the
// tests.
bool checkFolder(const QString &folder, QTextStream &out) {
  const QDir dir(folder);
  const QStringList patterns = QuizFileFormats::patterns();
  const QStringList names = dir.entryList(patterns, QDir::Files, QDir::Name);
  if (names.isEmpty())
    out << folder << u": няма файлове с тестове (%1)\n"_s.arg(QString(patterns.join(u", "_s)).remove(u'*'));
  bool usable = true;
  for (const QString &name : names) usable = checkFile(dir.filePath(name), out) && usable;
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
