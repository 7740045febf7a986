/*
 * Takes a whole quiz on the session: each item recorded, the middle pair taken back and recorded
 * again, grading, every pair explained; returns the learner actions counted.
 */
#include "whole_test.h"

#include "core/matching_session.h"

namespace {

int record(MatchingSession &session, int item) {
  // Rows are looked up by key, so each choice finds its item whatever order the list shows.
  session.phrases().choose(session.phrases().rowOfKey(item));
  session.meanings().choose(session.meanings().rowOfKey(item));
  session.press(Button::Record);
  return 3;
}

}  // namespace

int takeWholeTest(MatchingSession &session) {
  const int items = int(session.content().items.size());
  int actions = 0;
  for (int item = 0; item < items; ++item) actions += record(session, item);
  session.pairs().choose(items / 2);
  session.press(Button::TakeBack);
  actions += 2 + record(session, items / 2);
  session.press(Button::Grade);
  ++actions;
  for (int row = 0; row < session.pairs().count(); ++row) {
    session.pairs().choose(row);
    session.press(Button::Explain);
    actions += 2;
  }
  return actions;
}
