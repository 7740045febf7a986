// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "fixtures/contents.h"
#include "fixtures/learner.h"
#include "ui/pictures/picture_box.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// One learner takes the embedded test from start to explanations, clicking
// the real widgets and reading what the window shows after each step.
class TestLearnerPath : public QObject {
  Q_OBJECT

 private slots:
  void wholeQuiz() {
    const auto window = openWindow();
    const QLabel &status = control<QLabel>(*window, u"statusLabel"_s);
    const TextBox &info = control<TextBox>(*window, u"infoBox"_s);
    TextBox &mark = control<TextBox>(*window, u"markBox"_s);
    const MatchingSession &session = window->session();

    // Start: both lists sorted, the first row of each chosen.
    QCOMPARE(shownRow(*window, u"phraseList"_s, 0), u"плюя си на ръцете"_s);
    QCOMPARE(control<QListView>(*window, u"phraseList"_s).currentIndex().row(), 0);
    QCOMPARE(control<QListView>(*window, u"meaningList"_s).currentIndex().row(), 0);
    QCOMPARE(status.text(), u"Оставащи:"_s);
    QVERIFY(info.toPlainText().startsWith(u"Това е релационен тест.\n"_s));

    // The first pair is wrong on purpose: item 24 with meaning 9, the first
    // rows.
    clickButton(*window, Button::Record);
    QCOMPARE(shownRow(*window, u"pairsList"_s, 0), phraseOf(24) + u' ' + meaningOf(9));
    QCOMPARE(status.text(), u"Остават: 24"_s);

    // Take it back: both phrases return to their places.
    clickRow(*window, u"pairsList"_s, 0);
    QCOMPARE(info.toPlainText(), QString());
    clickButton(*window, Button::TakeBack);
    QCOMPARE(control<QListView>(*window, u"pairsList"_s).model()->rowCount(), 0);
    QCOMPARE(shownRow(*window, u"phraseList"_s, 0), phraseOf(24));
    QCOMPARE(shownRow(*window, u"meaningList"_s, 0), meaningOf(9));
    QCOMPARE(status.text(), u"Остават: 25"_s);

    // The hint for item 6 records it and names its meaning.
    clickRow(*window, u"phraseList"_s, session.phrases().rowOfKey(6));
    clickRow(*window, u"meaningList"_s, session.meanings().rowOfKey(6));
    clickButton(*window, Button::Explain);
    QCOMPARE(info.toPlainText(), u"\n\""_s + phraseOf(6) + u"\" е във връзка с \""_s + meaningOf(6) + u'"');
    QVERIFY(!button(*window, Button::Explain).isEnabled());

    // The rest, with items 0 and 1 swapped.
    for (int item = 0; item < 25; ++item) {
      if (item == 6) continue;
      clickPair(*window, item, item == 0 ? 1 : item == 1 ? 0 : item);
      const int remaining = 25 - control<QListView>(*window, u"pairsList"_s).model()->rowCount();
      QCOMPARE(status.text(), u"Остават: "_s + QString::number(remaining));
    }
    QCOMPARE(control<QListView>(*window, u"phraseList"_s).model()->rowCount(), 0);
    QVERIFY(button(*window, Button::Grade).isEnabled());

    // Grading: 23 of 25.
    clickButton(*window, Button::Grade);
    QCOMPARE(status.text(), u"Верни: 92%"_s);
    QVERIFY(mark.isVisible());
    QCOMPARE(mark.toPlainText(), u"ДА"_s);  // the hint's pair, 6 with 6
    QCOMPARE(pixel(mark, {2, 2}), QColor(0, 255, 0));
    for (Button locked : {Button::Record, Button::TakeBack, Button::Grade})
      QVERIFY(!button(*window, locked).isEnabled());

    // The pair 0 with 1: "НЕ" on red; its explanation names meaning 0.
    clickRow(*window, u"pairsList"_s, 1);
    QCOMPARE(shownRow(*window, u"pairsList"_s, 1), phraseOf(0) + u' ' + meaningOf(1));
    QCOMPARE(mark.toPlainText(), u"НЕ"_s);
    QCOMPARE(pixel(mark, {2, 2}), QColor(255, 0, 0));
    clickButton(*window, Button::Explain);
    QCOMPARE(info.toPlainText(), u"\n\""_s + phraseOf(0) + u"\" е във връзка с \""_s + meaningOf(0) + u'"');
    QVERIFY(button(*window, Button::Explain).isEnabled());
    QVERIFY(control<PictureBox>(*window, u"picturePanel"_s).pixmap().isNull());
  }
};

QTEST_MAIN(TestLearnerPath)
#include "tst_learner_path.moc"
