// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include "core/session/matching_session.h"
#include "core/model/embedded_content.h"
#include "fixtures/contents.h"
#include "fixtures/session_steps.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Right pairs "k:k" of the items `first` to `last`.
QString rightPairs(int first, int last) {
  QList<QString> pairs;
  for (int item = first; item <= last; ++item) pairs << u"%1:%1"_s.arg(item);
  return pairs.join(u' ');
}

// Wrong pairs of the items `first` to `last`: each phrase with the next
// item's meaning, the last with the first's.
QString shiftedPairs(int first, int last) {
  QList<QString> pairs;
  for (int item = first; item <= last; ++item)
    pairs << u"%1:%2"_s.arg(item).arg(item == last ? first : item + 1);
  return pairs.join(u' ');
}

// Presses "Избрах" with nothing chosen, which only brings "Оцени" up to
// date, then "Оцени".
void gradeWhenDue(MatchingSession &session) {
  QCOMPARE(session.phrases().chosenRow(), -1);
  session.press(Button::Record);
  QVERIFY(session.isEnabled(Button::Grade));
  session.press(Button::Grade);
}

}  // namespace

// The learner's session without a window: what the lists hold, which
// buttons work, the status, the information and the mark after each step.
class TestMatchingSession : public QObject {
  Q_OBJECT

 private slots:
  // --- start ---

  void startsOnTheEmbeddedQuiz() {
    MatchingSession session(embeddedContent());
    QCOMPARE(session.phrases().text(0), u"плюя си на ръцете"_s);
    QCOMPARE(session.phrases().key(0), 24);
    QCOMPARE(session.meanings().text(0), u"без пречки и затруднение, лесно и много добре"_s);
    QCOMPARE(session.meanings().key(0), 9);
    QCOMPARE(session.phrases().chosenRow(), 0);
    QCOMPARE(session.meanings().chosenRow(), 0);
    QCOMPARE(session.pictureItem(), 24);
    QCOMPARE(session.pairs().count(), 0);
    QCOMPARE(session.information(), embeddedContent().instructions);
    QCOMPARE(session.status(), u"Оставащи:"_s);
    QVERIFY(!session.isGraded());
    for (Button button : {Button::Record, Button::TakeBack, Button::Explain})
      QVERIFY(session.isEnabled(button));
    QVERIFY(!session.isEnabled(Button::Grade));
  }

  // Every phrase and meaning stands in its list once, each row keyed by the
  // item it reads; distractors are keyed on from the number of items.
  void listsHoldEveryItem_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("distractors");
    QTest::newRow("25 items") << 25 << 0;
    QTest::newRow("20 items, 5 distractors") << 20 << 5;
    QTest::newRow("7 items, 2 distractors") << 7 << 2;
    QTest::newRow("1 item") << 1 << 0;
  }
  void listsHoldEveryItem() {
    QFETCH(int, items);
    QFETCH(int, distractors);
    const Content content = contentWith(items, distractors);
    MatchingSession session(content);
    QCOMPARE(session.phrases().count(), items);
    QCOMPARE(session.meanings().count(), items + distractors);
    QCOMPARE(brokenLists(session), QString());
    for (int distractor = 0; distractor < distractors; ++distractor) {
      const int key = items + distractor;
      QCOMPARE(session.meaningText(key), content.distractors.at(distractor));
      QCOMPARE(session.meanings().text(session.meanings().rowOfKey(key)), meaningOf(key));
    }
  }

  // A test with no phrase starts without choosing a row that does not
  // exist.
  void withoutPhrases() {
    MatchingSession session(contentWith(0, 5));
    QCOMPARE(session.phrases().chosenRow(), -1);
    QCOMPARE(session.meanings().chosenRow(), 0);
    QCOMPARE(session.pictureItem(), -1);
  }

  // --- the scenarios shared with the window's tests ---

  void sharedScenarios_data() { addScenarioRows(); }
  void sharedScenarios() {
    QFETCH(QString, steps);
    QFETCH(Outcome, expected);
    SessionLearner learner;
    play(learner, steps);
    QCOMPARE(outcomeDifference(learner.seen(), expected), QString());
    QCOMPARE(brokenLists(learner.session()), QString());
  }

  // --- recording and taking back ---

  void recordingAPair() {
    MatchingSession session(embeddedContent());
    recordPair(session, 2, 6);
    QCOMPARE(session.pairs().texts(), QList<QString>{phraseOf(2) + u' ' + meaningOf(6)});
    QCOMPARE(recordedItems(session), u"2:6"_s);
    QCOMPARE(session.phrases().rowOfKey(2), -1);
    QCOMPARE(session.meanings().rowOfKey(6), -1);
    QCOMPARE(session.phrases().chosenRow(), -1);
    QCOMPARE(session.meanings().chosenRow(), -1);
    QCOMPARE(session.status(), u"Остават: 24"_s);
    QCOMPARE(brokenLists(session), QString());
  }

  // 6 phrases and 8 meanings: after one pair, 5 phrases are left.
  void remainingCountIsTheSmallerSide() {
    MatchingSession session(contentWith(6, 2));
    recordPair(session, 0, 0);
    QCOMPARE(session.status(), u"Остават: 5"_s);
  }

  // Taking back pair `taken` of three: which pair is chosen afterwards, its
  // mark and picture, and which pairs stay.
  void takingBack_data() {
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("remaining");
    QTest::newRow("second of three") << 1 << 1 << u"1:1 8:3"_s;
    QTest::newRow("last of three") << 2 << 1 << u"1:1 4:5"_s;
    QTest::newRow("first of three") << 0 << 0 << u"4:5 8:3"_s;
  }
  void takingBack() {
    QFETCH(int, taken);
    QFETCH(int, chosen);
    QFETCH(QString, remaining);
    MatchingSession session(embeddedContent());
    recordPairs(session, u"1:1 4:5 8:3"_s);
    session.choosePair(taken);
    session.press(Button::TakeBack);
    QCOMPARE(recordedItems(session), remaining);
    QCOMPARE(session.pairs().chosenRow(), chosen);
    const Pair pair = session.recordedPairs().at(chosen);
    QCOMPARE(session.markSaysRight(), pair.isRight());
    QCOMPARE(session.pictureItem(), pair.phrase);
    QCOMPARE(session.information(), QString());
    QCOMPARE(session.phrases().count(), 23);
    QCOMPARE(session.status(), u"Остават: 23"_s);
    QCOMPARE(brokenLists(session), QString());
  }

  // With no pair left, the mark and the picture stay as they were.
  void takingBackTheOnlyPair() {
    MatchingSession session(embeddedContent());
    recordPair(session, 3, 4);
    session.choosePair(0);
    const bool mark = session.markSaysRight();
    const int picture = session.pictureItem();
    session.press(Button::TakeBack);
    QCOMPARE(session.pairs().count(), 0);
    QCOMPARE(session.pairs().chosenRow(), -1);
    QCOMPARE(session.markSaysRight(), mark);
    QCOMPARE(session.pictureItem(), picture);
    QCOMPARE(session.status(), u"Остават: 25"_s);
    QCOMPARE(brokenLists(session), QString());
  }

  // The chosen phrase and meaning stay on their texts when the returned
  // ones sort before them, and the next pair takes them.
  void choiceSurvivesATakeBack() {
    MatchingSession session(embeddedContent());
    recordPair(session, 24, 0);  // "плюя си на ръцете" sorts first
    session.choosePair(0);
    const int row = session.phrases().rowOfKey(13);
    session.choosePhrase(row);
    session.chooseMeaning(session.meanings().rowOfKey(13));
    session.press(Button::TakeBack);
    QCOMPARE(session.phrases().chosenRow(), row + 1);
    QCOMPARE(session.phrases().text(row + 1), phraseOf(13));
    QCOMPARE(session.meanings().text(session.meanings().chosenRow()), meaningOf(13));
    session.press(Button::Record);
    QCOMPARE(recordedItems(session), u"13:13"_s);
    QCOMPARE(session.pairs().text(0), phraseOf(13) + u' ' + meaningOf(13));
    QCOMPARE(brokenLists(session), QString());
  }

  // A chosen pair sets the mark, hidden until grading, clears the
  // information and shows its phrase's picture.
  void markOfAChosenPair_data() {
    QTest::addColumn<int>("meaning");
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << 5 << true;
    QTest::newRow("wrong") << 6 << false;
  }
  void markOfAChosenPair() {
    QFETCH(int, meaning);
    QFETCH(bool, right);
    MatchingSession session(embeddedContent());
    recordPair(session, 5, meaning);
    session.choosePair(0);
    QCOMPARE(session.markSaysRight(), right);
    QVERIFY(!session.isGraded());
    QCOMPARE(session.information(), QString());
    QCOMPARE(session.pictureItem(), 5);
  }

  // --- grading ---

  // The share of the test's items recorded rightly, halves to even; the
  // first pair is chosen and its mark shows; only "Обясни" still works.
  void grade_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("distractors");
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("firstRight");

    auto row = [](const char *name, int items, int distractors, const QString &pairs,
                  const QString &status, bool firstRight) {
      QTest::newRow(name) << items << distractors << pairs << status << firstRight;
    };
    row("25 of 25", 25, 0, rightPairs(0, 24), u"Верни: 100%"_s, true);
    row("none of 25", 25, 0, shiftedPairs(0, 18), u"Верни: 0%"_s, false);
    row("5 of 25", 25, 0, rightPairs(0, 4) + u' ' + shiftedPairs(5, 18), u"Верни: 20%"_s, true);
    row("1 of 25", 25, 0, u"24:24 "_s + shiftedPairs(0, 17), u"Верни: 4%"_s, true);
    row("13 of 25", 25, 0, rightPairs(0, 12) + u' ' + shiftedPairs(13, 18), u"Верни: 52%"_s, true);
    row("1 of 8: 12.5", 8, 0, u"2:3 7:7 0:1 1:0 3:4 4:2"_s, u"Верни: 12%"_s, false);
    row("3 of 8: 37.5", 8, 0, rightPairs(0, 2) + u' ' + shiftedPairs(3, 5), u"Верни: 38%"_s, true);
    row("5 of 8: 62.5", 8, 0, rightPairs(0, 4) + u" 5:6"_s, u"Верни: 62%"_s, true);
    row("7 of 8: 87.5", 8, 0, rightPairs(0, 6), u"Верни: 88%"_s, true);
    row("20 of 20 with 5 distractors", 20, 5, rightPairs(0, 19), u"Верни: 100%"_s, true);
    row("a distractor paired, of 20 with 5 distractors", 20, 5,
        u"0:20 "_s + shiftedPairs(1, 18), u"Верни: 0%"_s, false);
    row("5 of 5 with a distractor", 5, 1, rightPairs(0, 4), u"Верни: 100%"_s, true);
    row("a distractor paired, of 5 with a distractor", 5, 1, u"0:5 "_s + shiftedPairs(1, 4),
        u"Верни: 0%"_s, false);
    row("one item", 1, 0, u"0:0"_s, u"Верни: 100%"_s, true);
    row("5 of 5 with two distractors, never paired", 5, 2, rightPairs(0, 4), u"Верни: 100%"_s,
        true);
  }
  void grade() {
    QFETCH(int, items);
    QFETCH(int, distractors);
    QFETCH(QString, pairs);
    QFETCH(QString, status);
    QFETCH(bool, firstRight);
    MatchingSession session(contentWith(items, distractors));
    recordPairs(session, pairs);
    QCOMPARE(recordedItems(session), pairs);
    gradeWhenDue(session);
    QCOMPARE(session.status(), status);
    QCOMPARE(session.pairs().chosenRow(), 0);
    QCOMPARE(session.markSaysRight(), firstRight);
    QVERIFY(session.isGraded());
    QCOMPARE(session.pictureItem(), session.recordedPairs().first().phrase);
    QCOMPARE(session.information(), QString());
    for (Button locked : {Button::Record, Button::TakeBack, Button::Grade})
      QVERIFY(!session.isEnabled(locked));
    QVERIFY(session.isEnabled(Button::Explain));
  }

  // A test without items may be graded at once, but without a pair nothing
  // happens.
  void gradingWithoutPairsDoesNothing_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("gradeEnabled");
    QTest::newRow("25 items") << 25 << false;
    QTest::newRow("no items") << 0 << true;
  }
  void gradingWithoutPairsDoesNothing() {
    QFETCH(int, items);
    QFETCH(bool, gradeEnabled);
    MatchingSession session(contentWith(items));
    QCOMPARE(session.isEnabled(Button::Grade), gradeEnabled);
    session.press(Button::Grade);
    QCOMPARE(session.status(), u"Оставащи:"_s);
    QVERIFY(session.isEnabled(Button::Record));
    QVERIFY(!session.isGraded());
  }

  // --- explanations ---

  // The hint records the chosen pair, right or wrong, and names the
  // phrase's own meaning; there is one hint only.
  void hintRecordsThePairAndNamesThePartner() {
    MatchingSession session(embeddedContent());
    session.choosePhrase(session.phrases().rowOfKey(0));
    session.chooseMeaning(session.meanings().rowOfKey(8));
    session.press(Button::Explain);
    QCOMPARE(session.information(), relationOf(0));
    QCOMPARE(recordedItems(session), u"0:8"_s);
    QCOMPARE(session.phrases().count(), 24);
    QCOMPARE(session.status(), u"Остават: 24"_s);
    QCOMPARE(session.pictureItem(), 0);
    QVERIFY(!session.isEnabled(Button::Explain));
    QCOMPARE(brokenLists(session), QString());
  }

  // An item's further lines follow the relation, each on a line of its
  // own, empty ones too; any item may have them.
  void furtherLines_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<QString>>("lines");
    QTest::newRow("two lines") << 25 << 1 << QList<QString>{u"първи ред"_s, u"втори ред"_s};
    QTest::newRow("no lines") << 25 << 1 << QList<QString>();
    QTest::newRow("an empty line") << 25 << 1 << QList<QString>{QString(), u"ред"_s};
    QTest::newRow("item 31 of 31") << 31 << 30 << QList<QString>{u"ред"_s};
  }
  void furtherLines() {
    QFETCH(int, items);
    QFETCH(int, item);
    QFETCH(QList<QString>, lines);
    Content content = contentWith(items);
    content.items[item].explanation = lines;
    MatchingSession session(content);
    session.choosePhrase(session.phrases().rowOfKey(item));
    session.chooseMeaning(session.meanings().rowOfKey(0));
    session.press(Button::Explain);
    QString expected = relationOf(item);
    for (const QString &line : lines) expected += u"\r\n"_s + line;
    QCOMPARE(session.information(), expected);
  }

  // --- what a screen reader says ---

  // Every press is answered: what was recorded or taken back and how many
  // remain, why a press did nothing, the hint, "Оцени" coming due, the
  // grade, an explanation. The pairs list reads "phrase — meaning", and
  // once graded each pair's mark and, for a wrong one, the right meaning.
  void spokenAfterEachPress() {
    MatchingSession session(contentWith(4, 1));
    QSignalSpy announced(&session, &MatchingSession::announced);
    const auto said = [&announced] {
      return announced.isEmpty() ? u"(nothing)"_s : announced.takeLast().at(0).toString();
    };
    const auto pair = [](int phrase, int meaning) { return phraseOf(phrase) + u" — "_s + meaningOf(meaning); };
    const auto spokenRow = [&session](int row) {
      return session.pairs().data(session.pairs().index(row), Qt::AccessibleTextRole).toString();
    };

    QCOMPARE(session.startMessage(), contentWith(4, 1).title + u". Остават 4."_s);
    recordPair(session, 0, 0);
    QCOMPARE(said(), u"Записано: "_s + pair(0, 0) + u". Остават 3."_s);
    QCOMPARE(spokenRow(0), pair(0, 0));
    QCOMPARE(session.pairs().text(0), phraseOf(0) + u' ' + meaningOf(0));  // shown as before
    session.press(Button::Record);
    QCOMPARE(said(), u"Изберете израз и значение."_s);
    session.choosePair(0);
    session.press(Button::TakeBack);
    QCOMPARE(said(), u"Върнато: "_s + pair(0, 0) + u". Остават 4."_s);
    session.press(Button::TakeBack);
    QCOMPARE(said(), u"Изберете записана двойка."_s);

    session.choosePhrase(session.phrases().rowOfKey(1));
    session.chooseMeaning(session.meanings().rowOfKey(4));
    session.press(Button::Explain);
    QCOMPARE(said(), u"Подсказка: \""_s + phraseOf(1) + u"\" е във връзка с \""_s + meaningOf(1) +
                         u"\". Записано: "_s + pair(1, 4) + u". Остават 3."_s);
    recordPair(session, 0, 0);
    recordPair(session, 2, 3);
    QCOMPARE(said(), u"Записано: "_s + pair(2, 3) + u". Остава 1."_s);
    recordPair(session, 3, 2);  // "Оцени" comes due with this press
    QCOMPARE(said(), u"Записано: "_s + pair(3, 2) + u". Всички изрази са записани. Вече може да оцените теста."_s);

    session.press(Button::Grade);
    QCOMPARE(said(), u"Верни: 1 от 4 (25 %)."_s);
    QCOMPARE(spokenRow(0), pair(1, 4) + u" — НЕ, вярно: "_s + meaningOf(1));
    QCOMPARE(spokenRow(1), pair(0, 0) + u" — ДА"_s);
    QCOMPARE(session.pairs().text(1), phraseOf(0) + u' ' + meaningOf(0));
    session.press(Button::Explain);
    QCOMPARE(said(), u"\""_s + phraseOf(1) + u"\" е във връзка с \""_s + meaningOf(1) + u"\"."_s);
  }

  // --- pictures ---

  // The picture shown is that of the chosen phrase, of the chosen pair's
  // phrase, or of the item just explained, whichever came last.
  void pictureFollowsTheLearner() {
    MatchingSession session(embeddedContent());
    QSignalSpy shown(&session, &MatchingSession::pictureShown);
    auto shows = [&](int item) {
      QCOMPARE(session.pictureItem(), item);
      QVERIFY(!shown.isEmpty());
      QCOMPARE(shown.takeLast().at(0).toInt(), item);
    };
    session.choosePhrase(session.phrases().rowOfKey(5));
    shows(5);
    recordPair(session, 5, 7);  // recording shows no other picture
    QCOMPARE(session.pictureItem(), 5);
    QVERIFY(shown.isEmpty());
    session.choosePhrase(session.phrases().rowOfKey(2));
    shows(2);
    session.choosePair(0);
    shows(5);
    session.chooseMeaning(0);
    session.press(Button::Explain);  // the hint on the chosen phrase
    shows(2);
    session.choosePair(1);
    shows(2);
    session.choosePair(0);
    shows(5);
    session.press(Button::TakeBack);  // the other pair is chosen
    shows(2);
  }
};

QTEST_GUILESS_MAIN(TestMatchingSession)
#include "tst_matching_session.moc"
