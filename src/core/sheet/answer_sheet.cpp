// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/answer_sheet.h"

#include <QSysInfo>
#include <QUuid>
#include <algorithm>

#include "core/model/numbers.h"
#include "core/model/quiz_fingerprint.h"
#include "core/session/matching_session.h"

AnswerSheet AnswerSheet::of(const MatchingSession &session, const LearnerName &learner) {
  // The first four fields are aggregate-initialised in declaration order. The remaining ones are
  // filled in below.
  AnswerSheet sheet{learner, QuizResult::of(session), contentFingerprint(session.content()),
                    settingsFingerprint(session.content().settings)};
  sheet.computer = QSysInfo::machineHostName();
  sheet.run = thisRun();
  // The teacher's copy always carries every pair's mark and the right meanings, whatever the
  // session showed the learner.
  sheet.result.withAnswers = true;
  return sheet;
}

const QString &AnswerSheet::thisRun() {
  // The id is a function-local static, created once on the first call. Every sheet and begin
  // record written by this process therefore carries the same id.
  static const QString run = QUuid::createUuid().toString(QUuid::WithoutBraces);
  return run;
}

QString AnswerSheet::documentTitle() const {
  return QStringLiteral("%1 – %2 – %3").arg(result.title, learner.shown(), result.gradeLine());
}

bool AnswerSheet::gradeAgreesWithAnswers() const {
  const auto marked =
      std::count_if(result.rows.cbegin(), result.rows.cend(), [](const ResultRow &row) { return row.right; });
  // All three figures must hold together. For example, 25 rows with 22 marked right, rightPairs
  // 22, items 25 and percent 88 agree; any edited figure breaks the match.
  return result.items == result.rows.size() && result.rightPairs == marked &&
         result.percent == percentOf(result.rightPairs, result.items);
}

int AnswerSheet::percentOf(int right, int items) {
  // With zero items the result is 0, so there is no division by zero. Otherwise, for example, 22
  // of 25 gives 88.0, which is passed on to toInt16.
  return items > 0 ? toInt16(double(right) * 100.0 / double(items)) : 0;
}
