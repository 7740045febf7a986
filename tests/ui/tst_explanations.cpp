// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "fixtures/contents.h"
#include "core/model/embedded_content.h"
#include "fixtures/learner.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// The hint and the explanations in the information box.
class TestExplanations : public QObject {
  Q_OBJECT

  static TextBox &infoBox(const QuizWindow &window) { return control<TextBox>(window, u"infoBox"_s); }

 private slots:
  // The information box shows each line of an explanation on a line of its
  // own: an empty one, the relation, the further lines.
  void hintShowsTheExplanation() {
    Content content = embeddedContent();
    content.items[0].explanation = {u"първи ред"_s, u"втори ред"_s};
    const auto window = openWindow(content);
    clickRow(*window, u"phraseList"_s, window->session().phrases().rowOfKey(0));
    clickRow(*window, u"meaningList"_s, window->session().meanings().rowOfKey(8));
    clickButton(*window, Button::Explain);
    QCOMPARE(infoBox(*window).text(), relationOf(0) + u"\r\nпърви ред\r\nвтори ред"_s);
    QCOMPARE(infoBox(*window).toPlainText(),
             u"\n\""_s + phraseOf(0) + u"\" е във връзка с \""_s + meaningOf(0) +
                 u"\"\nпърви ред\nвтори ред"_s);
    QCOMPARE(shownRow(*window, u"pairsList"_s, 0), phraseOf(0) + u' ' + meaningOf(8));
    QCOMPARE(control<QLabel>(*window, u"statusLabel"_s).text(), u"Остават: 24"_s);
    QVERIFY(!button(*window, Button::Explain).isEnabled());
  }

};

QTEST_MAIN(TestExplanations)
#include "tst_explanations.moc"
