#pragma once

#include <QHash>
#include <QStringList>

#include "core/vocabulary/content.h"

class ProblemList;

// Gathers one quiz as a reader finds it, with the line of each item and
// distractor, and checks what concerns the quiz as a whole: how many items
// and distractors it has, and that no phrase and no meaning (distractors
// included) stands twice. Two texts are the same when they differ only in
// case or in the blanks between and around words: in the learner's sorted
// lists they would look alike.
class ContentBuilder {
 public:
  explicit ContentBuilder(ProblemList &problems) : m_problems(problems) {}

  void setTitle(const QString &title) { m_content.title = title; }
  void addInstructionLine(const QString &line) { m_instructionLines.append(line); }
  // Past QuizFileLimits::kMaxItems (kMaxDistractors) the first one too many
  // is reported and the rest only counted.
  void addItem(int line, const QuizItem &item);
  void addDistractor(int line, const QString &meaning);

  // The quiz, after reporting on `line` when it has too few items. Without
  // instruction lines it takes the embedded quiz's instructions.
  Content finish(int line);

 private:
  void checkUnique(QHash<QString, int> &seen, int line, const QString &text, const QString &what);
  bool isOverLimit(qsizetype count, int limit, int line, const QString &what);

  ProblemList &m_problems;
  Content m_content;
  QStringList m_instructionLines;
  QHash<QString, int> m_phraseLines;
  QHash<QString, int> m_meaningLines;
  qsizetype m_itemCount = 0;
  qsizetype m_distractorCount = 0;
};
