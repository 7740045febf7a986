// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "core/model/numbers.h"
#include "fixtures/learner.h"
#include "settings/appearance_dialog.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

// A widget's place on the client area, in twips.
QRect inTwips(const QWidget &widget) {
  // Each edge is scaled by kTwipsPerPixel. geometry() is in the parent's coordinates, so this is a
  // place on the client area only for controls whose parent is the central widget.
  const QRect r = widget.geometry();
  return QRect(r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
               r.height() * kTwipsPerPixel);
}

// The controls in their tab order.
const QList<QString> kTabOrder = {u"phraseList"_s,   u"meaningList"_s,    u"pairsList"_s,
                                  u"recordButton"_s, u"takeBackButton"_s, u"gradeButton"_s,
                                  u"markBox"_s,      u"infoBox"_s,        u"explainButton"_s,
                                  u"picturePanel"_s};

}  // namespace

// How the test window looks after start-up: places in twips, tooltips,
// names for screen readers, colours, menu and tab order.
class TestLayout : public QObject {
  Q_OBJECT

  std::unique_ptr<QuizWindow> window;

  // Every check finds its control by object name, so renaming a control in the window breaks these
  // tests.
  QWidget &named(const QString &name) { return control<QWidget>(*window, name); }

 private slots:
  // Qt Test calls init before each test function and each data row, so every row starts from a
  // freshly started window.
  void init() { window = openWindow(); }
  // Destroying the window here means nothing a test changed, such as focus, pairs or dialogs,
  // carries into the next one.
  void cleanup() { window.reset(); }

  // One row per control: its expected place in twips, tooltip, screen-reader name and whether it
  // is visible right after start-up.
  void geometryInTwips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("shown");
    const QString listTip = u"Посочете елемента в релацията"_s;
    const QString markTip = u"зелено - Вярно; червено - Грешно"_s;
    // The row tag doubles as the control's object name, and shown defaults to true, so only the
    // mark box's row passes false.
    auto row = [](const char *name, QRect twips, const QString &tooltip,
                  const QString &accessibleName, bool shown = true) {
      QTest::newRow(name) << QString::fromLatin1(name) << twips << tooltip << accessibleName
                          << shown;
    };
    row("statusLabel", {4440, 0, 1455, 375}, u"Извежда резултатите в края на теста"_s,
        u"Оставащи:"_s);
    row("explainButton", {9720, 50, 1215, 375}, u"Дава обяснения"_s, u"Обясни"_s);
    row("phraseList", {120, 480, 4135, 2055}, listTip, u"Изрази"_s);
    row("meaningList", {4360, 480, 6575, 2055}, listTip, u"Значения"_s);
    row("pairsList", {840, 2640, 9375, 1485}, u"Набор от вече въведени отговори"_s,
        u"Записани двойки"_s);
    row("recordButton", {1200, 4200, 1215, 375}, u"Натиснете бутон за избор"_s, u"Избрах"_s);
    row("takeBackButton", {4680, 4200, 1215, 375}, u"Изтрива / възстановява направения избор"_s,
        u"Върни"_s);
    row("gradeButton", {8400, 4200, 1215, 375}, u"Преустановява теста и формира оценка"_s,
        u"Оцени"_s);
    // An empty QString means the control must have no tooltip at all.
    row("picturePanel", {120, 4680, 1575, 1335}, QString(), u"Картина"_s);
    row("infoBox", {1800, 4680, 9135, 1935}, QString(), u"Указания и обяснения"_s);
    // The mark box stays hidden at start; it appears only after grading, as tabKeyAtStartAndGraded
    // checks.
    row("markBox", {10440, 3120, 495, 495}, markTip, u"Оценка на избраната двойка"_s, false);
  }
  // Each coordinate goes through nearTwips rather than an exact compare, because the pixel-to-twip
  // scaling cannot always hit the exact value. On failure the message prints the actual twips.
  void geometryInTwips() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, tooltip);
    QFETCH(QString, accessibleName);
    QFETCH(bool, shown);
    QWidget &widget = named(name);
    const QRect actual = inTwips(widget);
    QVERIFY2(nearTwips(actual.x(), twips.x()) && nearTwips(actual.y(), twips.y()) &&
                 nearTwips(actual.width(), twips.width()) &&
                 nearTwips(actual.height(), twips.height()),
             qPrintable(u"%1,%2 %3x%4"_s.arg(actual.x()).arg(actual.y()).arg(actual.width())
                            .arg(actual.height())));
    QCOMPARE(widget.toolTip(), tooltip);
    QCOMPARE(widget.isVisible(), shown);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    // Every listed control must carry the same font, Times New Roman at 12 points.
    QCOMPARE(widget.font().family(), u"Times New Roman"_s);
    QCOMPARE(widget.font().pointSize(), 12);
  }

  void theWindow() {
    QVERIFY(window->windowTitle().endsWith(u"Zorva по БЕЛ - идиоми - 01"_s));
    // The outer width counts the frame; the height is the client area's.
    QVERIFY(nearTwips(window->frameGeometry().width() * kTwipsPerPixel, 11250));
    QVERIFY(nearTwips(window->centralWidget()->height() * kTwipsPerPixel, 7005));
    // A minimum size equal to the maximum size means the learner cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    for (int size : {16, 32})
      QVERIFY(window->windowIcon().availableSizes().contains(QSize(size, size)));
  }

  // On a denser screen the window keeps its layout in twips and is drawn
  // with as many more device pixels.
  void sharpOnHighDensityScreens() {
    // Without QT_SCALE_FACTOR the scale is 1.0. With QT_SCALE_FACTOR=2, a grab of a 100x50 central
    // widget must be 200x100 device pixels, still 100x50 device-independent, at a ratio of 2.
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    QCOMPARE(window->devicePixelRatioF(), scale);
    const QPixmap shot = window->centralWidget()->grab();
    QCOMPARE(shot.size(), window->centralWidget()->size() * scale);
    QCOMPARE(shot.deviceIndependentSize().toSize(), window->centralWidget()->size());
    QCOMPARE(shot.devicePixelRatio(), scale);
  }

  // "Exit" and "Color" keep their places as commands; the menu "Тест"
  // comes after them.
  void menuHasExitThenColor() {
    // Exactly three top-level entries: two plain commands without submenus, then the menu.
    // Removing '&' lets "E&xit" and "&Exit" both pass.
    const QList<QAction *> actions = window->menuBar()->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0], &control<QAction>(*window, u"exitAction"_s));
    QCOMPARE(actions[1], &control<QAction>(*window, u"colorAction"_s));
    QCOMPARE(actions[0]->text().remove(u'&'), u"Exit"_s);
    QCOMPARE(actions[1]->text().remove(u'&'), u"Color"_s);
    QVERIFY(!actions[0]->menu() && !actions[1]->menu());
    // "Тест" is compared with its ampersand, so its mnemonic letter is fixed as well.
    QCOMPARE(actions[2]->text(), u"&Тест"_s);
    QVERIFY(actions[2]->menu());
  }

  // The RGB colour expected inside each control, sampled from its own surface.
  void colours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("status label") << u"statusLabel"_s << QColor(255, 192, 128);
    QTest::newRow("Избрах") << u"recordButton"_s << QColor(255, 128, 0);
    QTest::newRow("Върни") << u"takeBackButton"_s << QColor(255, 255, 128);
    QTest::newRow("Оцени") << u"gradeButton"_s << QColor(192, 192, 255);
    QTest::newRow("Обясни") << u"explainButton"_s << QColor(0, 192, 0);
    QTest::newRow("information box") << u"infoBox"_s << QColor(224, 224, 224);
  }
  void colours() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    // The point (4,4) lies inside the control, away from its edge. The point (2,2) of the central
    // widget must not be covered by any control.
    QCOMPARE(pixel(named(name), QPoint(4, 4)), colour);
    // The window's green shows between the controls.
    QCOMPARE(pixel(*window->centralWidget(), QPoint(2, 2)), QColor(0, 128, 0));
  }

  // The order Tab follows, whether or not a control can take the focus now.
  void tabOrderOfTheControls() {
    // The walk follows nextInFocusChain from the phrase list round the whole ring back to it,
    // keeping only the listed names. Other widgets in the chain are skipped, and disabled or
    // hidden controls still count.
    QList<QString> chain;
    QWidget *widget = &named(kTabOrder.first());
    do {
      if (kTabOrder.contains(widget->objectName())) chain << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != &named(kTabOrder.first()));
    QCOMPARE(chain, kTabOrder);
  }

  // Tab passes over disabled buttons and the hidden mark.
  void tabKeyAtStartAndGraded_data() {
    // The stops are where focus lands after each Tab from the phrase list. The last stop is the
    // phrase list again, which shows the order wraps round.
    QTest::addColumn<bool>("graded");
    QTest::addColumn<QList<QString>>("stops");
    QTest::newRow("at start") << false
        << QList<QString>{u"meaningList"_s, u"pairsList"_s, u"recordButton"_s,
                          u"takeBackButton"_s, u"infoBox"_s, u"explainButton"_s,
                          u"picturePanel"_s, u"phraseList"_s};
    // After grading, record, take-back and grade drop out of the stops and the now visible mark
    // box joins them.
    QTest::newRow("graded") << true
        << QList<QString>{u"meaningList"_s, u"pairsList"_s, u"markBox"_s, u"infoBox"_s,
                          u"explainButton"_s, u"picturePanel"_s, u"phraseList"_s};
  }
  void tabKeyAtStartAndGraded() {
    QFETCH(bool, graded);
    QFETCH(QList<QString>, stops);
    if (graded) {
      // The loop records the pairs item:item for items 0–24, then grades, so the mark box shows.
      for (int item = 0; item < 25; ++item) clickPair(*window, item, item);
      clickButton(*window, Button::Grade);
      QVERIFY(control<TextBox>(*window, u"markBox"_s).isVisible());
    }
    // Focus moves and is reported only in the active window, so the window is activated before
    // setting focus and pressing Tab.
    QApplication::setActiveWindow(window.get());
    named(u"phraseList"_s).setFocus();
    QCOMPARE(QApplication::focusWidget(), &named(u"phraseList"_s));
    for (const QString &next : stops) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
  }

  // Here the test only activates the window and sets no focus itself, so the phrase list must
  // receive focus from the window's own start-up.
  void theListHasTheFocusAtStart() {
    QApplication::setActiveWindow(window.get());
    QCOMPARE(QApplication::focusWidget(), &named(u"phraseList"_s));
  }

  // Before any pair is recorded, grading is disabled, every other button is enabled and the
  // recorded-pairs list is empty.
  void stateBeforeTheFirstPair() {
    QCOMPARE(control<QLabel>(*window, u"statusLabel"_s).text(), u"Оставащи:"_s);
    QVERIFY(!button(*window, Button::Grade).isEnabled());
    for (Button enabled : {Button::Record, Button::TakeBack, Button::Explain})
      QVERIFY(button(*window, enabled).isEnabled());
    QCOMPARE(control<QListView>(*window, u"pairsList"_s).model()->rowCount(), 0);
  }

  // The appearance dialog is opened first. After the main window closes, the dialog must be gone
  // or hidden, so closing the window takes its dialog with it.
  void closeBoxEndsTheProgram() {
    control<QAction>(*window, u"colorAction"_s).trigger();
    QVERIFY(window->appearanceDialog());
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(!window->appearanceDialog() || !window->appearanceDialog()->isVisible());
  }
};

// QTEST_MAIN builds the application and runs the private slots in order. The moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
