// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStringList>

#include "core/model/content.h"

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
  void setHandInFolder(const QString &folder, int line) {
    m_content.handInFolder = folder;
    m_content.handInLine = line;
  }
  void setSettings(const QuizSettings &settings) { m_content.settings = settings; }
  // Whether one more item (distractor) on `line` keeps within
  // QuizFileLimits::kMaxItems (kMaxDistractors). The first one past a limit
  // is reported, and limitPassed() holds from then on: the reader stops
  // there, before it spends anything on the row, its picture above all.
  bool roomForItem(int line);
  bool roomForDistractor(int line);
  bool limitPassed() const { return m_limitPassed; }
  // Adds an item or distractor that roomForItem (roomForDistractor)
  // allowed.
  void addItem(int line, const QuizItem &item);
  void addDistractor(int line, const QString &meaning);

  // Counts an item refused for a reason already reported (too long, no
  // meaning): a quiz that would have enough items without those reasons
  // is not also said to have too few.
  void addRefused() { ++m_refused; }

  // The quiz, after reporting on `line` when it has too few items. Without
  // instruction lines it takes the embedded quiz's instructions.
  Content finish(int line);

 private:
  void checkUnique(QHash<QString, int> &seen, int line, const QString &text, const QString &what);
  bool hasRoom(qsizetype count, int limit, int line, const QString &what);

  ProblemList &m_problems;
  Content m_content;
  QStringList m_instructionLines;
  QHash<QString, int> m_phraseLines;
  QHash<QString, int> m_meaningLines;
  qsizetype m_refused = 0;
  bool m_limitPassed = false;
};
