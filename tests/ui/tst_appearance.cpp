// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QSlider>
#include <QTest>

#include "fixtures/learner.h"
#include "settings/appearance_dialog.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

const QColor kGreen(0, 128, 0);
const QColor kWhite(255, 255, 255);

// The fields that take the font: all but the status label.
QList<QString> fontFields() { return kAppearanceFields.first(4); }

// A spot of a field right of its text.
QColor fieldPixel(QWidget &field) {
  return pixel(field, {field.width() - 20, field.height() - 6});
}

}  // namespace

// The appearance dialog as the test window opens it from "Color", and what
// "Запис" does to the window.
class TestAppearance : public QObject {
  Q_OBJECT

  std::unique_ptr<QuizWindow> window;

  static int openDialogs() {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
      count += qobject_cast<AppearanceDialog *>(widget) != nullptr && widget->isVisible();
    return count;
  }

  AppearanceDialog &openDialog() {
    control<QAction>(*window, u"colorAction"_s).trigger();
    if (!window->appearanceDialog()) qFatal("\"Color\" opened no dialog");
    return *window->appearanceDialog();
  }

  // Chooses a command of the dialog and waits until the dialog is gone.
  void chooseAndClose(const QString &command) {
    control<QAction>(*window->appearanceDialog(), command).trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window->appearanceDialog());
  }

  QColor windowColour() { return pixel(*window->centralWidget(), {2, 2}); }

 private slots:
  void init() { window = openWindow(); }
  void cleanup() {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void colorTwiceOpensOneDialog() {
    AppearanceDialog &first = openDialog();
    QVERIFY(first.isVisible());
    QTest::keyClick(&control<QSlider>(first, u"redSlider"_s), Qt::Key_Right);
    control<QAction>(*window, u"colorAction"_s).trigger();
    QCOMPARE(window->appearanceDialog(), &first);
    QCOMPARE(openDialogs(), 1);
    QCOMPARE(control<QSlider>(first, u"redSlider"_s).value(), 1);  // not loaded again
  }

  void quizWindowStaysUsable() {
    openDialog();
    clickPair(*window, 0, 0);
    QCOMPARE(control<QListView>(*window, u"pairsList"_s).model()->rowCount(), 1);
    QVERIFY(window->appearanceDialog()->isVisible());
  }

  // "Запис" right after start: the window stays green; white fields, text
  // colour (8, 0, 0), Times New Roman 12; the buttons keep their colours.
  void applyRightAfterStart() {
    openDialog();
    chooseAndClose(u"saveAction"_s);
    QCOMPARE(windowColour(), kGreen);
    QCOMPARE(pixel(*control<QListView>(*window, u"pairsList"_s).viewport(), {5, 5}), kWhite);
    for (const QString &name : kAppearanceFields) {
      QWidget &field = control<QWidget>(*window, name);
      QCOMPARE(fieldPixel(field), kWhite);
      QCOMPARE(field.palette().color(name == u"statusLabel"_s ? QPalette::WindowText : QPalette::Text),
               QColor(8, 0, 0));
      QCOMPARE(field.font().family(), u"Times New Roman"_s);
      QCOMPARE(field.font().pointSize(), 12);
    }
    QCOMPARE(pixel(control<QWidget>(*window, u"recordButton"_s), {4, 4}), QColor(255, 128, 0));
  }

  // The size chosen reaches the lists and the information box with
  // "Запис" only; the status label keeps its own, and the window its green.
  void sizeReachesTheWindowOnlyWithSave() {
    AppearanceDialog &dialog = openDialog();
    QListView &sizes = control<QListView>(dialog, u"sizeList"_s);
    for (int step = 0; step < 3; ++step) QTest::keyClick(&sizes, Qt::Key_Up);
    QCOMPARE(control<TextBox>(dialog, u"sample"_s).font().pointSize(), 9);
    QCOMPARE(control<QWidget>(*window, u"infoBox"_s).font().pointSize(), 12);
    chooseAndClose(u"saveAction"_s);
    for (const QString &name : fontFields())
      QCOMPARE(control<QWidget>(*window, name).font().pointSize(), 9);
    QCOMPARE(control<QWidget>(*window, u"statusLabel"_s).font().pointSize(), 12);
    QCOMPARE(windowColour(), kGreen);
  }

  // Closed without "Запис", the dialog leaves the window as it was but
  // keeps what was mixed: the next opening shows it and the next "Запис"
  // applies it.
  void closingKeepsTheMixedColour_data() {
    QTest::addColumn<QString>("command");  // empty: the close box; "Esc": the key
    QTest::addColumn<int>("red");
    QTest::newRow("Отказ") << u"cancelAction"_s << 200;
    QTest::newRow("close box") << QString() << 255;
    QTest::newRow("Esc") << u"Esc"_s << 90;
  }
  void closingKeepsTheMixedColour() {
    QFETCH(QString, command);
    QFETCH(int, red);
    QSlider &slider = control<QSlider>(openDialog(), u"redSlider"_s);
    slideTo(slider, red);
    if (command == u"Esc"_s) {
      QApplication::setActiveWindow(window->appearanceDialog());
      QVERIFY(QTest::qWaitForWindowActive(window->appearanceDialog()));
      QTest::keyClick(&slider, Qt::Key_Escape);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!window->appearanceDialog());
    } else if (command.isEmpty()) {
      window->appearanceDialog()->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!window->appearanceDialog());
    } else {
      chooseAndClose(command);
    }
    QCOMPARE(windowColour(), kGreen);

    AppearanceDialog &again = openDialog();
    QCOMPARE(control<QSlider>(again, u"redSlider"_s).value(), red);
    QFrame &swatch = control<QFrame>(again, u"swatch"_s);
    QCOMPARE(pixel(swatch, swatch.rect().center()), QColor(red, 128, 0));
    chooseAndClose(u"saveAction"_s);
    QCOMPARE(windowColour(), QColor(red, 128, 0));
  }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
