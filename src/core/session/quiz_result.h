// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class MatchingSession;

// One item of the quiz as the learner left it.
struct ResultRow {
  QString phrase;
  // The meaning the learner paired the phrase with, which may be a
  // distractor, or "—" when the phrase stayed unpaired.
  QString pairedMeaning;
  bool right = false;
  QString rightMeaning;
  bool paired = false;

  // What stands for the meaning of a phrase left unpaired.
  static inline const QString kUnpaired = QStringLiteral("—");
};

// How an attempt ended: graded by the learner, graded as it stood when
// the time ran out, or handed in unfinished when the learner left.
enum class AttemptEnding { Graded, TimeUp, Unfinished };

// A graded quiz as the learner keeps it and hands it in: what the result
// window, the saved PDF and the printed page show.
struct QuizResult {
  QString title;
  QDateTime gradedAt;
  int rightPairs = 0;
  int items = 0;
  int percent = 0;
  bool hintUsed = false;
  // The phrase the hint was given on; empty when the hint was not used or
  // a result written before it was recorded.
  QString hintPhrase;
  // The mark on the teacher's scale, 2 to 6; 0 when the quiz has no scale.
  int mark = 0;
  // Whether the pairs' marks and the right meanings are shown: the
  // teacher's copy always, the learner's as the teacher's feedback says.
  bool withAnswers = true;
  AttemptEnding ending = AttemptEnding::Graded;
  // When the attempt began, at the learner's name; invalid for a quiz
  // that asks no name before it starts.
  QDateTime startedAt;
  // In the order of the quiz's items.
  QList<ResultRow> rows;

  static QuizResult of(const MatchingSession &session);

  // "Верни: 22 от 25 (88 %)", with ", Отличен 6" after it under a scale.
  QString gradeLine() const;
  // "Отличен 6"; empty without a scale.
  QString markName() const;
  // "Времето изтече." or the note of an unfinished attempt; empty for one
  // the learner graded.
  QString endingLine() const;
  // "12.05.2025 10:31".
  QString dateLine() const;
};
