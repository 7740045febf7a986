// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include "core/session/learner_order.h"
#include "core/session/matching_session.h"
#include "core/session/quiz_clock.h"
#include "core/session/quiz_result.h"
#include "fixtures/contents.h"
#include "fixtures/session_steps.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Starts from the shared fixture with the given item and distractor counts and replaces all its
// settings, so every setting not set by the caller keeps its QuizSettings default.
Content examWith(const QuizSettings &settings, int items = 25, int distractors = 0) {
  Content content = contentWith(items, distractors);
  content.settings = settings;
  return content;
}

QuizSettings shuffled() {
  QuizSettings settings;
  settings.order = ListOrder::Shuffled;
  return settings;
}

// The mark scale has thresholds 50, 63, 75 and 88; the feedback test expects 22 of 25 right (88 %)
// to get mark 6.
QuizSettings withFeedback(Feedback feedback) {
  QuizSettings settings;
  settings.feedback = feedback;
  settings.marks = MarkScale{{50, 63, 75, 88}};
  return settings;
}

// Reads the text a screen reader gets for a row of the recorded-pairs model, through
// Qt::AccessibleTextRole.
QString spokenRow(const MatchingSession &session, int row) {
  return session.pairs().data(session.pairs().index(row), Qt::AccessibleTextRole).toString();
}

// Records every item rightly but the first `wrong`, which are shifted.
void recordAll(MatchingSession &session, int items, int wrong) {
  // With wrong = 3, item 0 gets meaning 1, item 1 gets meaning 2, item 2 gets meaning 0, and each
  // later item gets its own; with wrong = 0 the test item < 0 is never true, so the modulo by zero
  // is never evaluated.
  for (int item = 0; item < items; ++item) recordPair(session, item, item < wrong ? (item + 1) % wrong : item);
}

}  // namespace

// The session under the teacher's exam settings: the learner's own order,
// what is shown after grading, the hint, and grading when time is up.
class TestExamSession : public QObject {
  Q_OBJECT

 private slots:
  void learnersKeepTheirOwnOrder() {
    const Content content = examWith(shuffled(), 25, 3);
    const LearnerName maria{u"Мария Иванова"_s, u"7б"_s};
    const auto orderOf = [&content](const LearnerName &learner) {
      MatchingSession session(content, LearnerOrder::seedFor(content, learner));
      return session.phrases().texts() + session.meanings().texts();
    };
    // The seed must ignore extra spaces and letter case in both name and class, while a different
    // name or a different class must give another order.
    QCOMPARE(orderOf(maria), orderOf({u"  мария   иванова"_s, u"7Б"_s}));
    QVERIFY(orderOf(maria) != orderOf({u"Мария Петрова"_s, u"7б"_s}));
    QVERIFY(orderOf(maria) != orderOf({u"Мария Иванова"_s, u"7а"_s}));
    MatchingSession alphabetical(contentWith(25, 3));
    // The first 25 texts are the phrases, and they must differ from the order of a session built
    // without a seed.
    QVERIFY(orderOf(maria).mid(0, 25) != alphabetical.phrases().texts());
    const QStringList texts = orderOf(maria);
    // 25 phrases, 25 meanings and 3 distractors make 53 texts, all distinct, so the shuffle
    // neither drops nor doubles any.
    QCOMPARE(QSet<QString>(texts.cbegin(), texts.cend()).size(), 25 + 28);
    // The meanings stand in an order of their own: one seed for both
    // lists would put most rows opposite their own meaning.
    MatchingSession session(content, LearnerOrder::seedFor(content, maria));
    int opposite = 0;
    // Counts rows where the phrase and the meaning at the same position share a key; fewer than 5
    // of 25 such rows are allowed.
    for (int row = 0; row < 25; ++row) opposite += session.phrases().key(row) == session.meanings().key(row) ? 1 : 0;
    QVERIFY2(opposite < 5, qPrintable(QString::number(opposite)));
  }

  // The order is the program's own arithmetic, so that it is the same on
  // every computer: a change to it would give a learner another screen.
  void theOrderIsPinned() {
    // For seed 42, a count of 8 gives this fixed permutation of 0..7, a count of 0 gives an empty
    // list, and a count of 1 gives just 0.
    QCOMPARE(LearnerOrder::ranks(8, 42), (QList<int>{3, 1, 6, 2, 4, 0, 7, 5}));
    QCOMPARE(LearnerOrder::ranks(0, 42), QList<int>());
    QCOMPARE(LearnerOrder::ranks(1, 42), QList<int>{0});
  }

  // Records two pairs, then takes back the pair at row 0 twice, which empties the recorded list;
  // both lists must then read exactly as before.
  void aPairTakenBackReturnsToItsPlace() {
    MatchingSession session(examWith(shuffled(), 10, 2), 7);
    const QStringList phrases = session.phrases().texts();
    const QStringList meanings = session.meanings().texts();
    recordPair(session, 3, 5);
    recordPair(session, 0, 10);
    session.choosePair(0);
    session.press(Button::TakeBack);
    session.choosePair(0);
    session.press(Button::TakeBack);
    QCOMPARE(session.phrases().texts(), phrases);
    QCOMPARE(session.meanings().texts(), meanings);
  }

  void feedbackAfterGrading_data() {
    QTest::addColumn<int>("feedback");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<bool>("explains");
    QTest::addColumn<QString>("spokenFirstPair");
    // With three shifted items, row 0 pairs phrase 0 with meaning 1, as recordAll sets it; full
    // feedback appends the correct meaning to this.
    const QString firstPair = phraseOf(0) + u" — "_s + meaningOf(1);
    QTest::newRow("пълна") << int(Feedback::Full) << u"Верни: 88%"_s
                           << u"Верни: 22 от 25 (88 %), Отличен 6."_s << true
                           << firstPair + u" — НЕ, вярно: "_s + meaningOf(0);
    QTest::newRow("оценка") << int(Feedback::GradeOnly) << u"Верни: 88%"_s
                            << u"Верни: 22 от 25 (88 %), Отличен 6."_s << false << firstPair;
    QTest::newRow("без") << int(Feedback::None) << u"Завършен"_s << u"Тестът е завършен."_s << false
                         << firstPair;
  }

  void feedbackAfterGrading() {
    QFETCH(int, feedback);
    QFETCH(QString, status);
    QFETCH(QString, announced);
    QFETCH(bool, explains);
    QFETCH(QString, spokenFirstPair);
    MatchingSession session(examWith(withFeedback(Feedback(feedback))));
    // 22 of the 25 pairs are right, which is 88 %, the mark scale's top threshold.
    recordAll(session, 25, 3);
    QSignalSpy heard(&session, &MatchingSession::announced);
    session.press(Button::Grade);
    QCOMPARE(session.status(), status);
    // constLast() is the last announcement emitted, and constFirst() is its only argument, the
    // spoken text.
    QCOMPARE(heard.constLast().constFirst().toString(), announced);
    QCOMPARE(session.isEnabled(Button::Explain), explains);
    QCOMPARE(session.showsAnswers(), explains);
    QVERIFY2(spokenRow(session, 0).startsWith(spokenFirstPair), qPrintable(spokenRow(session, 0)));
    if (!explains) QVERIFY(!spokenRow(session, 0).contains(u"НЕ"_s));
    // The teacher's copy keeps the mark whatever the learner saw.
    QCOMPARE(QuizResult::of(session).mark, 6);
    // withAnswers in the teacher's result follows whether answers were shown to the learner.
    QCOMPARE(QuizResult::of(session).withAnswers, explains);
  }

  // With hints off, Explain stays disabled, and pressing it anyway neither marks the hint as used
  // nor records the chosen pair.
  void theHintCanBeTurnedOff() {
    QuizSettings settings;
    settings.hintAllowed = false;
    MatchingSession session(examWith(settings));
    session.choosePhrase(0);
    session.chooseMeaning(0);
    QVERIFY(!session.isEnabled(Button::Explain));
    session.press(Button::Explain);
    QVERIFY(!session.hintUsed());
    QVERIFY(session.recordedPairs().isEmpty());
  }

  // At time up the quiz is graded as it stands, though "Оцени" is not
  // due, or no pair is recorded at all.
  void timeUpGradesAsItStands_data() {
    QTest::addColumn<int>("recorded");
    QTest::addColumn<QString>("status");
    QTest::newRow("nothing recorded") << 0 << u"Верни: 0%"_s;
    QTest::newRow("two of 25, Оцени not due") << 2 << u"Верни: 8%"_s;
  }

  void timeUpGradesAsItStands() {
    QFETCH(int, recorded);
    QFETCH(QString, status);
    MatchingSession session(examWith({}));
    for (int item = 0; item < recorded; ++item) recordPair(session, item, item);
    // In both rows Grade is still disabled, so only gradeAtTimeUp can grade the session here.
    QVERIFY(!session.isEnabled(Button::Grade));
    QSignalSpy heard(&session, &MatchingSession::announced);
    session.gradeAtTimeUp();
    QVERIFY(session.isGraded());
    QCOMPARE(session.status(), status);
    QVERIFY(heard.constLast().constFirst().toString().startsWith(u"Времето изтече. Верни: "_s));
    // A second time-up call is ignored: the spy still holds only the announcement from the first
    // call.
    session.gradeAtTimeUp();
    QCOMPARE(heard.size(), 1);
  }

  // The clock tells the time left and warns at 5 minutes and 1 minute,
  // once each, and is up once.
  void theClockWarnsAndExpires_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("40 minutes") << 40 << QStringList{u"Остават 5 минути."_s, u"Остава 1 минута."_s};
    // A 3-minute limit starts below the 5-minute mark, so only the 1-minute warning comes, and a
    // 1-minute limit gets no warning at all.
    QTest::newRow("3 minutes: no 5-minute warning") << 3 << QStringList{u"Остава 1 минута."_s};
    QTest::newRow("1 minute: no warning") << 1 << QStringList{};
  }

  void theClockWarnsAndExpires() {
    QFETCH(int, minutes);
    QFETCH(QStringList, warnings);
    qint64 now = 0;
    QuizClock clock(minutes, [&now] { return now; });
    // The clock is stopped first, and the explicit check() calls in the loop are still expected to
    // fire every warning and the expiry.
    clock.stop();
    QSignalSpy warned(&clock, &QuizClock::warned);
    QSignalSpy expired(&clock, &QuizClock::expired);
    QCOMPARE(clock.leftText(), u"Остава време: %1:00"_s.arg(minutes));
    // Time advances in 500 ms steps from 0 to 5 s past the limit, so each threshold is crossed
    // once and check() keeps running after time is up.
    for (now = 0; now <= qint64(minutes) * 60000 + 5000; now += 500) clock.check();
    QStringList heard;
    for (const QList<QVariant> &warning : warned) heard << warning.constFirst().toString();
    QCOMPARE(heard, warnings);
    // Expiry fires only once despite the later checks, and the time left shown stays at 0:00.
    QCOMPARE(expired.size(), 1);
    QCOMPARE(clock.leftText(), u"Остава време: 0:00"_s);
  }

  void theClockShowsMinutesAndSeconds() {
    qint64 now = 0;
    QuizClock clock(40, [&now] { return now; });
    // After 60.5 s of a 40-minute limit, 2339.5 s are left and the clock shows 39:00, so a part
    // second counts as a whole one; 61 s left then shows as 1:01.
    now = 60 * 1000 + 500;
    QCOMPARE(clock.leftText(), u"Остава време: 39:00"_s);
    now = 40 * 60 * 1000 - 61 * 1000;
    QCOMPARE(clock.leftText(), u"Остава време: 1:01"_s);
  }
};

QTEST_GUILESS_MAIN(TestExamSession)
#include "tst_exam_session.moc"
