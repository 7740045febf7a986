// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/session/learner_name.h"
#include "core/session/quiz_result.h"

class MatchingSession;

// A graded quiz as it is handed in: who took it, the result with every
// answer, and the fingerprint of the quiz it was taken on, which tells a
// result of another quiz, or of an edited version, apart.
struct AnswerSheet {
  LearnerName learner;
  QuizResult result;
  QString fingerprint;
  // The fingerprint of the exam's rules the quiz ran under, and the
  // attempt's number for this learner (0 when not counted).
  QString settings = {};
  int attempt = 0;
  // The computer the quiz was taken on and an id of the program's run:
  // two learners who type the same name on two computers stay two.
  QString computer = {};
  QString run = {};

  // The teacher's copy: every answer, its mark and the right meaning,
  // whatever the learner was shown.
  static AnswerSheet of(const MatchingSession &session, const LearnerName &learner);
  // The id of this run of the program.
  static const QString &thisRun();

  // The title a PDF of the sheet carries, which file managers show: quiz,
  // learner and grade.
  QString documentTitle() const;

  // Whether the stated grade (right pairs, items, percent) is what the
  // answers' own marks give.
  bool gradeAgreesWithAnswers() const;
  // The percent that `right` pairs of `items` make, as the quiz grades.
  static int percentOf(int right, int items);
};
