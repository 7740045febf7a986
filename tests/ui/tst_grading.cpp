// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "fixtures/learner.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// Grading by clicks: the grade in the status label, the green and red
// marks, and the buttons that stop working.
class TestGrading : public QObject {
  Q_OBJECT

 private slots:
  void theGradedStateStays() {
    const auto window = openWindow();
    const int partner[] = {0, 2, 1};
    for (int item = 0; item < 20; ++item) clickPair(*window, item, item < 3 ? partner[item] : item);
    clickButton(*window, Button::Record);  // nothing chosen: "Оцени" comes on
    clickButton(*window, Button::Grade);
    const QLabel &status = control<QLabel>(*window, u"statusLabel"_s);
    QCOMPARE(status.text(), u"Верни: 72%"_s);
    TextBox &mark = control<TextBox>(*window, u"markBox"_s);
    QListView &pairs = control<QListView>(*window, u"pairsList"_s);
    QCOMPARE(pairs.currentIndex().row(), 0);
    QVERIFY(mark.isVisible());
    QCOMPARE(mark.text(), u"ДА"_s);
    QCOMPARE(pixel(mark, QPoint(3, 3)), QColor(0, 255, 0));
    for (Button locked : {Button::Record, Button::TakeBack, Button::Grade})
      QVERIFY(!button(*window, locked).isEnabled());
    QVERIFY(button(*window, Button::Explain).isEnabled());

    clickRow(pairs, 1);
    QCOMPARE(mark.text(), u"НЕ"_s);
    QCOMPARE(mark.palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(pixel(mark, QPoint(3, 3)), QColor(255, 0, 0));

    clickRow(*window, u"phraseList"_s, 0);
    clickRow(*window, u"meaningList"_s, 0);
    for (Button button : {Button::Record, Button::TakeBack, Button::Grade}) clickButton(*window, button);
    QCOMPARE(pairs.model()->rowCount(), 20);
    QCOMPARE(status.text(), u"Верни: 72%"_s);
    QVERIFY(!button(*window, Button::Record).isEnabled());
    QVERIFY(!button(*window, Button::TakeBack).isEnabled());
  }

};

QTEST_MAIN(TestGrading)
#include "tst_grading.moc"
