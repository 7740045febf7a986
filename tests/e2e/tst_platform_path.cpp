#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/numbers.h"
#include "settings/appearance_dialog.h"
#include "ui/picture_viewer.h"
#include "ui/test_window.h"
#include "widgets/choice_list_view.h"
#include "widgets/palette_colours.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;

// The whole learner path on a real window system, X11 or Wayland, whichever
// the test is started on: record, take back, grade, explain, the appearance
// dialog with "Запис", and "Exit" ending the event loop with status 0. The
// window's outer width, frame included, is checked once the window system
// has framed it.
class TestPlatformPath : public QObject {
  Q_OBJECT

  template <typename Control>
  static Control &control(QWidget &window, const QString &name) {
    auto *found = window.findChild<Control *>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return *found;
  }

  static void clickRow(TestWindow &window, const QString &list, int row) {
    auto &view = control<ChoiceListView>(window, list);
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
  }

  static void press(TestWindow &window, const QString &button) {
    QTest::mouseClick(&control<QPushButton>(window, button), Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    qInfo("platform %s", qPrintable(QGuiApplication::platformName()));
    QVERIFY(QGuiApplication::platformName() == u"xcb"_s ||
            QGuiApplication::platformName() == u"wayland"_s);
  }

  // The enlarged picture keeps its outer size, frame included, as long as
  // the frame fits in the window's margin, and never covers the picture.
  void enlargedPicture() {
    QTemporaryDir folder;
    QImage image(53, 33, QImage::Format_RGB32);
    image.fill(Qt::red);
    Content content = embeddedContent();
    content.items[0].picture = folder.filePath(u"red.png"_s);
    QVERIFY(image.save(content.items[0].picture));
    TestWindow window(content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickRow(window, u"phraseList"_s, window.session().phrases().rowOfKey(0));
    window.openPicture();
    PictureViewer *viewer = window.pictureViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QSize outer(twipsToPixels(53 * 15 + 100), twipsToPixels(33 * 15 + 250));
    const QSize frame = viewer->frameGeometry().size() - viewer->geometry().size();
    QTRY_COMPARE(viewer->frameGeometry().size(), outer.expandedTo(QSize(53, 33) + frame));
    QVERIFY(viewer->geometry().width() >= 53 && viewer->geometry().height() >= 33);
  }

  void wholePath() {
    TestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.frameGeometry().width(), twipsToPixels(11250));
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    qInfo("frame %d x %d px", frame.width(), frame.height());

    clickRow(window, u"phraseList"_s, 0);
    clickRow(window, u"meaningList"_s, 3);
    press(window, u"recordButton"_s);
    QCOMPARE(control<QLabel>(window, u"statusLabel"_s).text(), u"Остават: 24"_s);
    clickRow(window, u"pairsList"_s, 0);
    press(window, u"takeBackButton"_s);
    QCOMPARE(window.session().pairs().count(), 0);

    const auto &items = window.session().content().items;
    for (int item = 0; item < items.size(); ++item) {
      clickRow(window, u"phraseList"_s, window.session().phrases().rowOfKey(item));
      clickRow(window, u"meaningList"_s, window.session().meanings().rowOfKey(item));
      press(window, u"recordButton"_s);
    }
    press(window, u"gradeButton"_s);
    QCOMPARE(control<QLabel>(window, u"statusLabel"_s).text(), u"Верни: 100%"_s);
    QVERIFY(control<TextBox>(window, u"markBox"_s).isVisible());
    press(window, u"explainButton"_s);
    QVERIFY(control<TextBox>(window, u"infoBox"_s).text().contains(u" е във връзка с "_s));

    control<QAction>(window, u"colorAction"_s).trigger();
    AppearanceDialog *dialog = window.appearanceDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClick(&control<QSlider>(*dialog, u"greenSlider"_s), Qt::Key_End);
    control<QAction>(*dialog, u"saveAction"_s).trigger();
    QTRY_VERIFY(!window.appearanceDialog());
    QCOMPARE(window.centralWidget()->palette().color(QPalette::Window), QColor(128, 255, 0));

    QTimer::singleShot(0, &control<QAction>(window, u"exitAction"_s), &QAction::trigger);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.isVisible());
  }
};

QTEST_MAIN(TestPlatformPath)
#include "tst_platform_path.moc"
