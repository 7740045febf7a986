#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/readers/quiz_file.h"
#include "core/readers/text_rules.h"

class ContentBuilder;
class ProblemList;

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
// from the question's. Questions of other kinds
// (multiple choice, true or false, short answer, numeric, essay) are passed
// over; a file with no matching question is a problem.
class GiftReader {
 public:
  // `fallbackTitle`, the file's base name, names the questions that have
  // no name.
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

  struct Question {
    QString name;
    Content content;
  };

  explicit GiftReader(ProblemList &problems) : m_problems(problems) {}

  void readBlocks(const QString &text);
  void readQuestion(const Block &block);
  // Reads the name and the format marker; returns where the question text
  // begins, or -1 for a category or a name that is not closed.
  qsizetype readHeading(const Block &block, QString &name, bool &html);
  // Whether one more matching question keeps within the limit; reports the
  // first one past it.
  bool hasRoomForQuestion(const Block &block);
  // Whether the answers between the braces at `open` and `close` are
  // matching pairs.
  bool isMatching(const Block &block, qsizetype open, qsizetype close) const;
  void readInstructions(const Block &block, qsizetype from, qsizetype open, qsizetype close, bool html,
                        ContentBuilder &builder);
  bool checkFileLines(const Block &block, qsizetype from, qsizetype to, Field field, bool html, bool lengths);
  void readPairs(const Block &block, qsizetype open, qsizetype close, bool html, ContentBuilder &builder);
  void readPair(const Block &block, qsizetype equals, qsizetype end, bool html, ContentBuilder &builder);
  void reportStrayBraces(const Block &block, qsizetype from, qsizetype to, QStringView braces);
  QuizFile result(const QString &fallbackTitle);

  ProblemList &m_problems;
  QList<Question> m_questions;
  bool m_tooManyQuestions = false;
};
