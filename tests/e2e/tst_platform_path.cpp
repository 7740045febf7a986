// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/model/numbers.h"
#include "fixtures/contents.h"
#include "fixtures/learner.h"
#include "settings/appearance_dialog.h"
#include "ui/pictures/picture_viewer.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// The whole learner path on a real window system, X11 or Wayland, whichever
// the test is started on: record, take back, grade, explain, the appearance
// dialog with "Запис", and "Exit" ending the event loop with status 0. The
// window's outer width, frame included, is checked once the window system
// has framed it.
class TestPlatformPath : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qInfo("platform %s", qPrintable(QGuiApplication::platformName()));
    QVERIFY(QGuiApplication::platformName() == u"xcb"_s ||
            QGuiApplication::platformName() == u"wayland"_s);
  }

  // The enlarged picture keeps its outer size, frame included, as long as
  // the frame fits in the window's margin, and never covers the picture.
  void enlargedPicture() {
    const auto window = openWindow(contentWithPictures());
    clickRow(*window, u"phraseList"_s, window->session().phrases().rowOfKey(2));
    window->openPicture();
    PictureViewer *viewer = window->pictureViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QSize outer(twipsToPixels(53 * 15 + 100), twipsToPixels(33 * 15 + 250));
    const QSize frame = viewer->frameGeometry().size() - viewer->geometry().size();
    QTRY_COMPARE(viewer->frameGeometry().size(), outer.expandedTo(QSize(53, 33) + frame));
    QVERIFY(viewer->geometry().width() >= 53 && viewer->geometry().height() >= 33);
  }

  void wholePath() {
    QuizWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.frameGeometry().width(), twipsToPixels(11250));
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    qInfo("frame %d x %d px", frame.width(), frame.height());

    clickRow(window, u"phraseList"_s, 0);
    clickRow(window, u"meaningList"_s, 3);
    clickButton(window, Button::Record);
    QCOMPARE(control<QLabel>(window, u"statusLabel"_s).text(), u"Остават: 24"_s);
    clickRow(window, u"pairsList"_s, 0);
    clickButton(window, Button::TakeBack);
    QCOMPARE(window.session().pairs().count(), 0);

    for (int item = 0; item < 25; ++item) clickPair(window, item, item);
    clickButton(window, Button::Grade);
    QCOMPARE(control<QLabel>(window, u"statusLabel"_s).text(), u"Верни: 100%"_s);
    QVERIFY(control<TextBox>(window, u"markBox"_s).isVisible());
    clickButton(window, Button::Explain);
    QVERIFY(control<TextBox>(window, u"infoBox"_s).text().contains(u" е във връзка с "_s));

    control<QAction>(window, u"colorAction"_s).trigger();
    AppearanceDialog *dialog = window.appearanceDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClick(&control<QSlider>(*dialog, u"greenSlider"_s), Qt::Key_End);
    control<QAction>(*dialog, u"saveAction"_s).trigger();
    QTRY_VERIFY(!window.appearanceDialog());
    QCOMPARE(window.centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 0));

    QTimer::singleShot(0, &control<QAction>(window, u"exitAction"_s), &QAction::trigger);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.isVisible());
  }
};

// Qt's Wayland client has been seen, once in hundreds of runs beside a
// build, to hang as the program ended after every test had passed. The end
// is bounded: what the tests check is settled by then.
int main(int argc, char **argv) {
  int status = 0;
  {
    QApplication application(argc, argv);
    TestPlatformPath test;
    status = QTest::qExec(&test, argc, argv);
    std::thread([status] {
      std::this_thread::sleep_for(std::chrono::seconds(10));
      std::fprintf(stderr, "gave up waiting for Qt to close down after 10 seconds\n");
      std::_Exit(status);
    }).detach();
  }
  return status;
}
#include "tst_platform_path.moc"
