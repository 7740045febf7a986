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
#include "core/readers/problem_lines.h"
#include "core/readers/quiz_file_formats.h"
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
  if (const QString &authority = quiz.settings.authority.file; !authority.isEmpty())
    counts += u", удостоверение на училището: %1"_s.arg(QDir::toNativeSeparators(authority));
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

// The quizzes of the file as read, also when only their class list has
// problems.
const QList<Content> &quizzesOf(const QuizFile &read) {
  return read.isUsable() ? read.quizzes : read.quizzesOfABadList;
}

// Every problem of the file at once: its own and its class list's, and
// what stands in the way of handing the results in (a hand-in folder
// missing, feedback "без" with nowhere to go).
QList<Problem> problemsOf(const QuizFile &read) {
  QList<Problem> problems = read.problems;
  for (const Content &quiz : quizzesOf(read))
    for (const Problem &problem : HandInCheck::problemsOf(quiz))
      if (!problems.contains(problem)) problems << problem;
  return problems;
}

QString limit(int count, const QString &unit) { return count ? u"%1%2"_s.arg(count).arg(unit) : u"без ограничение"_s; }

// "настройки: подредба азбучна; обратна връзка пълна; …": what an exam is
// set to, the defaults included, for a quiz that sets anything or hands in.
QString settingsLine(const Content &quiz) {
  const QuizSettings &settings = quiz.settings;
  if (settings == QuizSettings() && quiz.handInFolder.isEmpty()) return {};
  const QString feedback = settings.feedback == Feedback::Full        ? u"пълна"_s
                           : settings.feedback == Feedback::GradeOnly ? u"оценка"_s
                                                                      : u"без"_s;
  const ClassList &list = settings.classList;
  return u"настройки: подредба %1; обратна връзка %2; подсказка %3; опити %4; време %5; оценки %6; предаване %7; "
         "ученици %8"_s.arg(
             settings.order == ListOrder::Alphabetical ? u"азбучна"_s : u"разбъркана"_s, feedback,
             settings.hintAllowed ? u"да"_s : u"не"_s, limit(settings.attempts, {}),
             limit(settings.minutes, u" мин."_s), settings.marks ? settings.marks->text() : u"няма"_s,
             quiz.handInFolder.isEmpty() ? u"няма"_s : u"„%1“"_s.arg(HandInCheck::shownPlace(quiz.handInFolder)),
             !list.isGiven()          ? u"без списък"_s
             : list.members.isEmpty() ? u"„%1“ (не е прочетен)"_s.arg(QDir::toNativeSeparators(list.file))
                                      : u"„%1“ (%2)"_s.arg(QDir::toNativeSeparators(list.file),
                                                           counted(list.members.size(), u"ученик"_s, u"ученици"_s)));
}

// The lines for one quiz file, and whether it is usable: a summary or
// every problem, then for an exam the line of its settings.
bool checkFile(const QString &file, QTextStream &out) {
  const QuizFile read = readQuizFile(file);
  const QList<Problem> problems = problemsOf(read);
  QStringList lines = problems.isEmpty() ? usableLines(file, read) : problemLines(file, problems);
  const QList<Content> &quizzes = quizzesOf(read);
  for (qsizetype i = 0; i < quizzes.size(); ++i)
    if (const QString settings = settingsLine(quizzes.at(i)); !settings.isEmpty())
      lines << (quizzes.size() == 1 ? u"%1: %2"_s.arg(file, settings)
                                    : u"%1 [%2]: %3"_s.arg(file, read.names.value(i), settings));
  for (const QString &line : lines) out << line << u'\n';
  return problems.isEmpty();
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
