// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/model/class_list.h"
#include "core/model/mark_scale.h"

// How the phrase lists stand: in Bulgarian alphabetical order, or in an
// order of the learner's own, so that neighbours in a lab see different
// screens.
enum class ListOrder { Alphabetical, Shuffled };

// What the learner sees once the quiz is graded: everything (marks, right
// meanings, explanations), the grade alone, or only that it was handed in.
enum class Feedback { Full, GradeOnly, None };

// What the teacher writes into a quiz to give it as an exam. A quiz that
// says nothing runs as the program always has: alphabetical lists, full
// feedback, the one hint, any number of attempts, no time limit, no marks.
struct QuizSettings {
  ListOrder order = ListOrder::Alphabetical;
  Feedback feedback = Feedback::Full;
  bool hintAllowed = true;
  // How many times the quiz may be graded in one run; 0 for no limit.
  int attempts = 0;
  // The minutes an attempt may take; 0 for no limit.
  int minutes = 0;
  std::optional<MarkScale> marks;
  // The line the feedback was set on, for a problem that concerns it; 0
  // when the quiz does not set it.
  int feedbackLine = 0;
  // The learners the quiz is given to; none named, none given.
  ClassList classList;
  // A certificate authority of the school's own, for a hand-in server
  // whose certificate it signed: the file the quiz names (an absolute path
  // once read), the line naming it, and its certificates (PEM). None
  // named, the server is trusted as the system trusts it.
  struct Authority {
    QString file;
    int line = 0;
    QByteArray pem;
    friend bool operator==(const Authority &, const Authority &) = default;
  } authority;

  friend bool operator==(const QuizSettings &, const QuizSettings &) = default;
};
