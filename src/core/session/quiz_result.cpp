// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/quiz_result.h"

#include "core/model/mark_scale.h"
#include "core/session/matching_session.h"
#include "core/session/spoken_text.h"

using namespace Qt::Literals::StringLiterals;

// The grade figures are copied from the session as it stands now. The rows are then built in the
// order of the quiz's items.
QuizResult QuizResult::of(const MatchingSession &session) {
  const Content &content = session.content();
  QuizResult result;
  result.title = content.title;
  result.gradedAt = session.gradedAt();
  result.rightPairs = session.rightPairs();
  result.items = int(content.items.size());
  result.percent = session.percentRight();
  result.hintUsed = session.hintUsed();
  // hintItem is an index into the quiz's items and is read only when the hint was used.
  if (result.hintUsed) result.hintPhrase = content.items.at(session.hintItem()).phrase;
  // A quiz without a mark scale yields 0, which gradeLine and the XMP writer treat as "no mark".
  result.mark = session.mark().value_or(0);
  result.withAnswers = session.showsAnswers();
  // Every item first gets an unpaired row, so a phrase the learner never paired keeps the dash and
  // a false mark.
  for (const QuizItem &item : content.items)
    result.rows.append(ResultRow{item.phrase, ResultRow::kUnpaired, false, item.meaning});
  // A pair's phrase is an item of the quiz, its meaning an item's or a
  // distractor's.
  for (const Pair &pair : session.recordedPairs()) {
    // pair.phrase is used as an index into rows. This holds only because the rows were appended in
    // the same order as content.items.
    ResultRow &row = result.rows[pair.phrase];
    row.pairedMeaning = session.meaningText(pair.meaning);
    row.right = pair.isRight();
    row.paired = true;
  }
  return result;
}

QString QuizResult::gradeLine() const {
  const QString line = ::gradeLine(rightPairs, items, percent);
  // With mark 0 the line is the bare grade, for example "Верни: 22 от 25 (88 %)".
  return mark ? line + u", "_s + markName() : line;
}

QString QuizResult::markName() const { return MarkScale::nameOf(mark); }

QString QuizResult::dateLine() const { return gradedAt.toString(u"dd.MM.yyyy HH:mm"_s); }

QString QuizResult::endingLine() const {
  switch (ending) {
    case AttemptEnding::Graded:
      return {};
    case AttemptEnding::TimeUp:
      return QStringLiteral("Времето изтече.");
    case AttemptEnding::Unfinished:
      return QStringLiteral("Незавършен опит: ученикът излезе от теста преди да го оцени.");
  }
  // This line is reached only for a value outside the three enumerators.
  return {};
}
