// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "fixtures/contents.h"
#include "fixtures/dialog_answers.h"
#include "fixtures/learner.h"
#include "fixtures/session_steps.h"
#include "settings/appearance_dialog.h"
#include "ui/quiz/quiz_window.h"
#include "ui/quiz/result_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// A learner without a mouse: Tab and Shift+Tab between the controls, arrow
// keys and Space in the lists, Space or Enter on the buttons, Alt and the
// underlined letter for the menu commands.
class TestKeyboardOnly : public QObject {
  Q_OBJECT

  std::unique_ptr<QuizWindow> window;

  static QWidget *focus() { return QApplication::focusWidget(); }

  // Tabs forward until `target` has the focus; fails if it never does.
  static void tabTo(QWidget &target) {
    for (int presses = 0; presses < 20 && focus() != &target; ++presses)
      QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focus(), &target);
  }

  // Moves to row `row` of the focused list with the arrows and chooses it.
  static void chooseRow(int row) {
    QTest::keyClick(focus(), Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(focus(), Qt::Key_Down);
    QTest::keyClick(focus(), Qt::Key_Space);
  }

  void chooseInList(const QString &list, int row) {
    tabTo(control<QListView>(*window, list));
    chooseRow(row);
  }

  void choosePair(int phrase, int meaning) {
    chooseInList(u"phraseList"_s, window->session().phrases().rowOfKey(phrase));
    chooseInList(u"meaningList"_s, window->session().meanings().rowOfKey(meaning));
  }

  void press(Button which, Qt::Key key = Qt::Key_Space) {
    tabTo(button(*window, which));
    QTest::keyClick(focus(), key);
  }

 private slots:
  void init() {
    window = std::make_unique<QuizWindow>();
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(focus(), &control<QWidget>(*window, u"phraseList"_s));
  }
  void cleanup() { window.reset(); }

  void wholeQuizByKeys() {
    choosePair(2, 2);
    press(Button::Explain);  // the hint records 2 with 2
    QCOMPARE(recordedItems(window->session()), u"2:2"_s);
    QVERIFY(!button(*window, Button::Explain).isEnabled());

    for (int item = 0; item < 25; ++item) {
      if (item == 2) continue;
      choosePair(item, item == 24 ? 23 : item == 23 ? 24 : item);
      press(Button::Record, item % 2 ? Qt::Key_Return : Qt::Key_Space);
    }
    QListView &pairs = control<QListView>(*window, u"pairsList"_s);
    QCOMPARE(pairs.model()->rowCount(), 25);

    // Take back the second pair, 0 with 0, and record it again.
    chooseInList(u"pairsList"_s, 1);
    press(Button::TakeBack);
    QCOMPARE(pairs.model()->rowCount(), 24);
    choosePair(0, 0);
    press(Button::Record);
    QCOMPARE(pairs.model()->rowCount(), 25);

    press(Button::Grade);  // "Оцени": its refresh ran at the previous press
    QCOMPARE(control<QLabel>(*window, u"statusLabel"_s).text(), u"Верни: 92%"_s);

    // Explain the pair 23 with 24.
    chooseInList(u"pairsList"_s, recordedItems(window->session()).split(u' ').indexOf(u"23:24"_s));
    press(Button::Explain, Qt::Key_Enter);
    QVERIFY(control<TextBox>(*window, u"infoBox"_s).text().contains(meaningOf(23)));
    QCOMPARE(control<TextBox>(*window, u"markBox"_s).text(), u"НЕ"_s);
  }

  void menuCommandsByKeys() {
    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    AppearanceDialog *dialog = window->appearanceDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());

    // In the dialog: Tab to the red slider, raise it, apply with Alt+З.
    QApplication::setActiveWindow(dialog);
    QCOMPARE(focus(), &control<QFrame>(*dialog, u"swatch"_s));
    tabTo(control<QSlider>(*dialog, u"redSlider"_s));
    QTest::keyClick(focus(), Qt::Key_Right);
    QCOMPARE(control<QLabel>(*dialog, u"colourLabel"_s).text(), u"Цвят в 10/16-тичен код = 32769 /H8001"_s);
    QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key(u'З'), u"з"_s, Qt::AltModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window->appearanceDialog());
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), QColor(1, 128, 0));

    QTest::keyClick(window.get(), Qt::Key_C, Qt::AltModifier);
    QVERIFY(window->appearanceDialog()->isVisible());
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->appearanceDialog() || !window->appearanceDialog()->isVisible());
  }

  // Enter in the meanings list records the pair, as "Избрах" does; F10,
  // and Alt+T on a Latin layout, open the menu "Тест"; Ctrl+R shows the
  // result.
  void keysForAListener() {
    choosePair(0, 0);
    QTest::keyClick(focus(), Qt::Key_Return);
    QCOMPARE(recordedItems(window->session()), u"0:0"_s);

    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F10), Qt::ALT | Qt::Key_T}) {
      QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers());
      auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QCOMPARE(menu->objectName(), u"quizMenu"_s);
      menu->close();
      QApplication::setActiveWindow(window.get());
    }

    for (int item = 1; item < 25; ++item) recordPair(window->session(), item, item);
    window->session().press(Button::Record);
    window->session().press(Button::Grade);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(window->resultWindow() && window->resultWindow()->isVisible());
  }

  // Alt+Т opens the menu "Тест"; its underlined letters choose: Р shows the
  // result, whose table takes the arrows and Esc; Н starts again.
  void quizMenuByKeys() {
    DialogAnswers answers;
    answers.answer(*window);
    for (int item = 0; item < 25; ++item) recordPair(window->session(), item, item);
    window->session().press(Button::Record);
    window->session().press(Button::Grade);

    const auto chooseInQuizMenu = [this](QChar letter) {
      QTest::sendKeyEvent(QTest::Click, window.get(), Qt::Key(u'Т'), u"т"_s, Qt::AltModifier);
      auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QCOMPARE(menu->objectName(), u"quizMenu"_s);
      QTest::sendKeyEvent(QTest::Click, menu, Qt::Key(letter.toUpper().unicode()), QString(letter),
                          Qt::NoModifier);
    };
    chooseInQuizMenu(u'р');
    ResultWindow *result = window->resultWindow();
    QVERIFY(result && result->isVisible());
    QApplication::setActiveWindow(result);
    QCOMPARE(focus(), &control<QWidget>(*result, u"resultTable"_s));
    QTest::keyClick(focus(), Qt::Key_Escape);
    QVERIFY(!result->isVisible());

    QApplication::setActiveWindow(window.get());
    chooseInQuizMenu(u'н');
    QVERIFY(window->session().recordedPairs().isEmpty());
    QCOMPARE(control<QLabel>(*window, u"statusLabel"_s).text(), u"Оставащи:"_s);
    QCOMPARE(answers.asked, QStringList());
  }
};

QTEST_MAIN(TestKeyboardOnly)
#include "tst_keyboard_only.moc"
