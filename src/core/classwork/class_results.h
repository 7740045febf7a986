// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

#include "core/model/content.h"
#include "core/sheet/answer_sheet.h"
#include "core/sheet/result_file_reader.h"

// How a learner answered one item.
enum class Mark { Right, Wrong, Unanswered };

// One attempt of one learner: the sheet, its marks in the order of the
// class's items, and a note when its stated grade is not what its answers
// give. A learner on the class list who handed nothing in has a row of
// the name alone, with no file, sheet result or marks.
struct ClassRow {
  QString file;
  AnswerSheet sheet;
  QList<Mark> marks;
  // 1 for a learner's first attempt; `attempts` of them in all.
  int attempt = 1;
  int attempts = 1;
  QString gradeNote;
  bool handedIn = true;
  // Who the attempt is of: the learner's place on the class list, or
  // else name, class and computer. Rows are grouped and ordered by it.
  QString learnerKey = {};
  // What the teacher should look at: attempts past the limit, an attempt
  // begun and never handed in, time, a copy of other settings, one learner
  // on two computers, a file whose texts disagree.
  QStringList flags = {};
  // Whether this is the learner's attempt that counts: the latest of those
  // within the quiz's limit of attempts.
  bool counts = true;
  // When the folder saw the result's file written; invalid when unknown.
  QDateTime savedAt = {};

  // Whether the row is the attempt the class's figures and marks count.
  bool isLatest() const { return handedIn && counts; }
};

// A file of the folder that is not in the table, and why.
struct SetApartFile {
  QString file;
  QString reason;
};

// A class's results of one quiz, from a folder of result PDFs. The quiz is
// the one given, or else the one most results were taken on; results of
// another quiz, or of another version of it, and files that are no
// results are set apart, each with its reason, and nothing is skipped.
// Given the quiz, every grade is worked out again from the answers.
class ClassResults {
 public:
  // Stops reading files, leaving the rest unread, once `stop` is set.
  static ClassResults collect(const QString &folder, const QList<Content> &quizzes = {},
                              const std::atomic_bool *stop = nullptr);
  // The same from files already read, in any order. Of several quizzes
  // (the questions of one GIFT file), the one most results were taken on.
  static ClassResults of(const QList<ResultFile> &files, const QList<Content> &quizzes);
  // Every file of `folder`, read; the folder's own problems (missing, too
  // many files) in `problems`.
  static QList<ResultFile> readFolder(const QString &folder, QList<SetApartFile> &problems,
                                      const std::atomic_bool *stop = nullptr);

  QString title;
  // The items' phrases, in the quiz's order: the table's item columns.
  QStringList phrases;
  // The items' right meanings, in the same order, when the quiz is given;
  // else each as a right answer shows it, empty where none does.
  QStringList meanings;
  // The quiz's class list; empty without a quiz or when it names none.
  ClassList classList;
  // Learners in the class list's order, or else in Bulgarian alphabetical
  // order, by name and then class; a learner's attempts together, the
  // latest first.
  QList<ClassRow> rows;
  QList<SetApartFile> setApart;
  // Whether the grades were worked out again from the given quiz.
  bool checkedAgainstQuiz = false;

  // For each item, the percent of the class that paired it rightly, each
  // learner counted once, by the latest attempt.
  QList<int> rightShares() const;

  // A folder holds no more files than this for a class's results.
  static constexpr int kMaxFiles = 1000;

 private:
  void take(const ResultFile &file, const QString &fingerprint, const Content *quiz);
  // Whether `file` is a copy of a result already taken, set apart then.
  bool setApartAsCopy(const ResultFile &file);

  QHash<QString, QString> m_takenResults;  // the file of each result taken
  void sortByName();
  // Puts the rows in the list's order, a row for each learner who handed
  // nothing in; results of names not on it are set apart.
  void placeOnClassList();
  void countAttempts();
  // Flags what the program could not stop, from the results and the
  // records of begun attempts against the quiz's settings.
  void flagEvasions(const Content *quiz);

  void flagLearner(QList<ClassRow>::iterator from, QList<ClassRow>::iterator to,
                   const QList<const BeginRecord *> &begins, const Content *quiz);
  static void flagAttempt(ClassRow &row, const QDateTime &startedAt, const QDateTime &beginSavedAt,
                          const QuizSettings &settings, const Content *quiz);
  QString keyOfBegin(const BeginRecord &record) const;

  QList<BeginRecord> m_begins;          // of the class's quiz
  QHash<QString, QDateTime> m_savedAt;  // of each begin record's file, by attempt
  void learnMeanings(const Content *quiz);
};
