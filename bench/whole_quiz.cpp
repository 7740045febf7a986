// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_quiz.h"

#include "core/session/matching_session.h"
#include "fixtures/session_steps.h"

int takeWholeQuiz(MatchingSession &session) {
  const int items = int(session.content().items.size());
  int actions = 0;
  // Each item is recorded against itself and counted as three actions, so a 200-item quiz counts
  // 600 here.
  for (int item = 0; item < items; ++item, actions += 3) recordPair(session, item, item);
  session.choosePair(items / 2);
  session.press(Button::TakeBack);
  recordPair(session, items / 2, items / 2);
  session.press(Button::Grade);
  // One choice, the take-back, three for the pair recorded again and the grading: 1 + 1 + 3 + 1 =
  // 6.
  actions += 6;
  for (int row = 0; row < session.pairs().count(); ++row) {
    session.choosePair(row);
    session.press(Button::Explain);
    actions += 2;
  }
  return actions;
}
