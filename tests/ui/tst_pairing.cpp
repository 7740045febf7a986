// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "fixtures/contents.h"
#include "fixtures/learner.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// Recording and taking back pairs by clicks, as the window shows them.
class TestPairing : public QObject {
  Q_OBJECT

  std::unique_ptr<QuizWindow> window;

  QListView &list(const QString &name) { return control<QListView>(*window, name); }
  TextBox &markBox() { return control<TextBox>(*window, u"markBox"_s); }

 private slots:
  void init() { window = openWindow(); }
  void cleanup() { window.reset(); }

  // The scenarios shared with the session's tests, by clicks.
  void sharedScenarios_data() { addScenarioRows(); }
  void sharedScenarios() {
    QFETCH(QString, steps);
    QFETCH(Outcome, expected);
    window.reset();
    WindowLearner learner;
    play(learner, steps);
    QCOMPARE(outcomeDifference(learner.seen(), expected), QString());
  }

  void recordingAPair() {
    clickPair(*window, 2, 6);
    QCOMPARE(list(u"pairsList"_s).model()->rowCount(), 1);
    QCOMPARE(shownRow(*window, u"pairsList"_s, 0), phraseOf(2) + u' ' + meaningOf(6));
    QCOMPARE(list(u"phraseList"_s).model()->rowCount(), 24);
    QCOMPARE(list(u"meaningList"_s).model()->rowCount(), 24);
    QVERIFY(list(u"phraseList"_s).selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(list(u"meaningList"_s).selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(control<QLabel>(*window, u"statusLabel"_s).text(), u"Остават: 24"_s);
  }

  // Before grading the mark of a chosen pair is set but hidden, and the
  // information box is emptied.
  void markOfAChosenPair_data() {
    QTest::addColumn<int>("meaning");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("right") << 5 << u"ДА"_s << QColor(0, 255, 0);
    QTest::newRow("wrong") << 6 << u"НЕ"_s << QColor(255, 0, 0);
  }
  void markOfAChosenPair() {
    QFETCH(int, meaning);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    clickPair(*window, 5, meaning);
    clickRow(list(u"pairsList"_s), 0);
    QCOMPARE(markBox().text(), text);
    QCOMPARE(markBox().palette().color(QPalette::Base), colour);
    QVERIFY(!markBox().isVisible());
    QCOMPARE(control<TextBox>(*window, u"infoBox"_s).text(), QString());
  }

  // The phrase list shows its choice on the same phrase when a phrase taken
  // back sorts before it, and "Избрах" pairs that phrase.
  void choiceSurvivesATakeBack() {
    clickPair(*window, 24, 0);  // "плюя си на ръцете" sorts first
    clickRow(list(u"pairsList"_s), 0);
    const int row = window->session().phrases().rowOfKey(13);
    clickRow(list(u"phraseList"_s), row);
    clickRow(list(u"meaningList"_s), window->session().meanings().rowOfKey(13));
    clickButton(*window, Button::TakeBack);
    QCOMPARE(list(u"phraseList"_s).currentIndex().row(), row + 1);
    QCOMPARE(list(u"phraseList"_s).selectionModel()->selectedIndexes().value(0).row(), row + 1);
    QCOMPARE(shownRow(*window, u"phraseList"_s, row + 1), phraseOf(13));
    clickButton(*window, Button::Record);
    QCOMPARE(shownRow(*window, u"pairsList"_s, 0), phraseOf(13) + u' ' + meaningOf(13));
  }

};

QTEST_MAIN(TestPairing)
#include "tst_pairing.moc"
