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

  static AnswerSheet of(const MatchingSession &session, const LearnerName &learner);

  // The title a PDF of the sheet carries, which file managers show: quiz,
  // learner and grade.
  QString documentTitle() const;

  // Whether the stated grade (right pairs, items, percent) is what the
  // answers' own marks give.
  bool gradeAgreesWithAnswers() const;
  // The percent that `right` pairs of `items` make, as the quiz grades.
  static int percentOf(int right, int items);
};
