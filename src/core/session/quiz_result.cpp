// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/quiz_result.h"

#include "core/session/matching_session.h"
#include "core/session/spoken_text.h"

using namespace Qt::Literals::StringLiterals;

QuizResult QuizResult::of(const MatchingSession &session) {
  const Content &content = session.content();
  QuizResult result{content.title,           session.gradedAt(), session.rightPairs(),
                    int(content.items.size()), session.percentRight(), session.hintUsed(),
                    {}};
  for (const QuizItem &item : content.items)
    result.rows.append(ResultRow{item.phrase, ResultRow::kUnpaired, false, item.meaning});
  // A pair's phrase is an item of the quiz, its meaning an item's or a
  // distractor's.
  for (const Pair &pair : session.recordedPairs()) {
    ResultRow &row = result.rows[pair.phrase];
    row.pairedMeaning = session.meaningText(pair.meaning);
    row.right = pair.isRight();
    row.paired = true;
  }
  return result;
}

QString QuizResult::gradeLine() const {
  return ::gradeLine(rightPairs, items, percent);
}

QString QuizResult::dateLine() const { return gradedAt.toString(u"dd.MM.yyyy HH:mm"_s); }
