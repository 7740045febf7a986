// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/readers/gift/gift_text.h"
#include "core/readers/problem_list.h"
#include "core/readers/text/quiz_file.h"
#include "core/readers/text/quiz_settings_reader.h"
#include "core/readers/text/text_rules.h"

class ContentBuilder;

// Reads the matching questions of a GIFT file, the text format Moodle
// imports and exports. Questions stand apart by blank lines; lines that
// begin with // are comments. A question is
//   ::name:: [html] question text { =phrase -> meaning =phrase -> meaning }
// where the name and the format marker ([html], [moodle], [plain] or
// [markdown]) may be left out. Each matching question, one whose answers
// are all "=phrase -> meaning", gives one test: the name is its title and
// the question text its instructions; a pair without a phrase gives a
// distractor, and feedback after '#' is dropped. A phrase may begin with a
// format marker of its own, as Moodle writes one when its format differs
// from the question's. Text without a marker, or with [moodle], is HTML as
// Moodle shows it (see GiftFormat).
//
// The questions stand on their own. Those of other kinds (multiple
// choice, true or false, short answer, numeric, essay) are passed over; one
// of them that cannot be read (embedded answers, a brace too many or not
// closed) is passed over with a note, so that a bank exported from Moodle
// still gives its matching questions. A fault in a matching question is a
// problem, and so is a file with no matching question.
class GiftReader {
 public:
  // `fallbackTitle`, the file's base name, names the questions that have
  // neither a name nor a text to be named by.
  static QuizFile read(const QByteArray &bytes, const QString &fallbackTitle);

 private:
  // A question's lines without the comments, and the number of each line.
  struct Block {
    QString text;
    QList<qsizetype> lineStarts;
    QList<int> lineNumbers;
    void append(int line, QStringView lineText);
    int lineAt(qsizetype offset) const;
  };

  // Where the parts of a question stand in its block: the text from
  // `textStart`, the answers from the brace at `open` to the one at
  // `close`, and the end of the question, where the block ends or another
  // question begins for want of a blank line.
  struct Shape {
    QString name;
    GiftFormat format = GiftFormat::Moodle;
    qsizetype textStart = -1;
    qsizetype open = -1;
    qsizetype close = -1;
    qsizetype end = -1;
  };

  struct Question {
    QString name;
    QString text;  // on one line, to be named by
    Content content;
  };

  explicit GiftReader(ProblemList &problems);

  void readBlocks(const QString &text);
  void readComment(QStringView comment, int line);
  void readQuestion(const Block &block);
  // Notes the first reason why a question that is not for matching cannot
  // be read, if there is one.
  void noteSkipped(const Block &block);
  // Finds the parts of the question, reporting to `report` what is amiss
  // with them; false when the question has no answers that can be read.
  bool readShape(const Block &block, ProblemList &report, Shape &shape);
  // Reads the name and the format marker; returns where the question text
  // begins, or -1 for a category or a name that is not closed.
  qsizetype readHeading(const Block &block, ProblemList &report, Shape &shape);
  // Whether one more matching question keeps within the limit; reports the
  // first one past it.
  bool hasRoomForQuestion(const Block &block);
  void readMatching(const Block &block, const Shape &shape);
  // Gives the builder the lines of the question text, and returns them.
  QStringList readInstructions(const Block &block, const Shape &shape, ContentBuilder &builder);
  bool checkFileLines(const Block &block, qsizetype from, qsizetype to, Field field, GiftFormat format, bool lengths);
  void readPairs(const Block &block, const Shape &shape, ContentBuilder &builder);
  void readPair(const Block &block, qsizetype equals, qsizetype end, GiftFormat format, ContentBuilder &builder);
  void reportStrayBraces(const Block &block, ProblemList &report, qsizetype from, qsizetype to, QStringView braces);
  QuizFile result(const QString &fallbackTitle);

  ProblemList &m_problems;
  ProblemList m_notes;
  // The folder a "// Предаване:" comment names, as the teacher wrote it.
  QString m_handInFolder;
  int m_handInLine = 0;
  // The exam's settings "// Оценки: 50 63 75 88" and the like name.
  QuizSettingsReader m_settings;
  QList<Question> m_questions;
  bool m_tooManyQuestions = false;
};
