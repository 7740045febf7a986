// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/session/matching_session.h"
#include "core/session/quiz_result.h"
#include "fixtures/contents.h"
#include "fixtures/session_steps.h"

using namespace Qt::Literals::StringLiterals;

// The result a learner keeps: a row per item with the meaning paired with
// its phrase, right or wrong, and the right meaning; the grade as the
// status label gives it, with the counts.
class TestQuizResult : public QObject {
  Q_OBJECT

  // Records `pairs`, then grades: one more press first, as "Оцени" lags one
  // press behind.
  static void grade(MatchingSession &session, const QString &pairs) {
    recordPairs(session, pairs);
    session.press(Button::Record);
    session.press(Button::Grade);
    QVERIFY(session.isGraded());
  }

 private slots:
  void rows_data() {
    QTest::addColumn<Content>("content");
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QList<int>>("paired");  // per item, the meaning's key; -1 unpaired
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("status");
    QTest::newRow("all right") << contentWith(4) << u"0:0 1:1 2:2 3:3"_s << QList<int>{0, 1, 2, 3}
                               << u"Верни: 4 от 4 (100 %)"_s << u"Верни: 100%"_s;
    // Item 3 stays unpaired; item 2 is paired with the distractor, 4.
    QTest::newRow("swapped, distractor, unpaired")
        << contentWith(4, 1) << u"0:1 1:0 2:4"_s << QList<int>{1, 0, 4, -1}
        << u"Верни: 0 от 4 (0 %)"_s << u"Верни: 0%"_s;
    QTest::newRow("an exact half rounds to even")
        << contentWith(8) << u"0:0 1:2 2:1 3:4 4:3 5:6 6:5"_s
        << QList<int>{0, 2, 1, 4, 3, 6, 5, -1} << u"Верни: 1 от 8 (12 %)"_s << u"Верни: 12%"_s;
  }
  void rows() {
    QFETCH(Content, content);
    QFETCH(QString, pairs);
    QFETCH(QList<int>, paired);
    QFETCH(QString, grade);
    QFETCH(QString, status);
    MatchingSession session(content);
    const QDateTime before = QDateTime::currentDateTime();
    TestQuizResult::grade(session, pairs);
    const QuizResult result = QuizResult::of(session);

    QCOMPARE(result.title, content.title);
    QVERIFY(result.gradedAt >= before && result.gradedAt <= QDateTime::currentDateTime());
    QCOMPARE(result.gradeLine(), grade);
    QCOMPARE(session.status(), status);
    QVERIFY(!result.hintUsed);
    QCOMPARE(result.rows.size(), content.items.size());
    for (int item = 0; item < paired.size(); ++item) {
      const ResultRow &row = result.rows.at(item);
      QCOMPARE(row.phrase, phraseOf(item));
      QCOMPARE(row.pairedMeaning, paired[item] == -1 ? u"—"_s : meaningOf(paired[item]));
      QCOMPARE(row.right, paired[item] == item);
      QCOMPARE(row.rightMeaning, meaningOf(item));
    }
  }

  // The hint's pair counts as any other; the result notes the hint.
  void hintIsNoted() {
    MatchingSession session(contentWith(4));
    session.choosePhrase(session.phrases().rowOfKey(0));
    session.chooseMeaning(session.meanings().rowOfKey(0));
    session.press(Button::Explain);
    grade(session, u"1:1 2:3"_s);
    const QuizResult result = QuizResult::of(session);
    QVERIFY(result.hintUsed);
    QCOMPARE(result.gradeLine(), u"Верни: 2 от 4 (50 %)"_s);
    QCOMPARE(result.dateLine(), session.gradedAt().toString(u"dd.MM.yyyy HH:mm"_s));
  }
};

QTEST_GUILESS_MAIN(TestQuizResult)
#include "tst_quiz_result.moc"
