// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "fixtures/contents.h"
#include "core/model/embedded_content.h"
#include "fixtures/learner.h"
#include "ui/pictures/picture_box.h"
#include "ui/pictures/picture_viewer.h"
#include "ui/quiz/quiz_window.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// The picture panel shows the picture of the item the learner is at,
// scaled down to fit; a click, Space or Enter on it opens the picture at
// its own size in the picture viewer.
class TestPicturePanel : public QObject {
  Q_OBJECT

  std::unique_ptr<QuizWindow> window;
  QTemporaryDir folder;

  void start(const Content &content) { window = openWindow(content); }
  PictureBox &panel() { return control<PictureBox>(*window, u"picturePanel"_s); }
  bool panelIsBlank() { return panel().pixmap().isNull(); }
  QColor panelColour() { return panel().pixmap().toImage().pixelColor(1, 1); }
  bool viewerIsOpen() { return window->pictureViewer() && window->pictureViewer()->isVisible(); }
  void clickPhrase(int item) {
    clickRow(*window, u"phraseList"_s, window->session().phrases().rowOfKey(item));
  }
  void clickPanel() { QTest::mouseClick(&panel(), Qt::LeftButton); }

 private slots:
  void initTestCase() {
    QVERIFY(folder.isValid());
    QFile text(folder.filePath(u"text.png"_s));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("не е картинка");
  }
  void cleanup() { window.reset(); }

  void embeddedTestHasNoPictures() {
    start(embeddedContent());
    for (int row : {3, 10, 24}) {
      clickRow(*window, u"phraseList"_s, row);
      QVERIFY(panelIsBlank());
      clickPanel();
      QVERIFY(!window->pictureViewer());
    }
  }

  // A picture that fits the panel shows at its size, a larger one scaled
  // down keeping its proportions; the viewer shows either at its own size,
  // 100 twips wider and 250 taller, and closes when another phrase is
  // chosen.
  void clickOpensThePicture_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("inPanel");  // the panel is 105 x 89 pixels
    QTest::newRow("fits the panel") << 2 << QColor(Qt::red) << QSize(53, 33) << QSize(53, 33);
    QTest::newRow("wider than the panel") << 3 << QColor(Qt::blue) << QSize(400, 100)
                                          << QSize(105, 26);
  }
  void clickOpensThePicture() {
    QFETCH(int, item);
    QFETCH(QColor, colour);
    QFETCH(QSize, size);
    QFETCH(QSize, inPanel);
    start(contentWithPictures());
    clickPhrase(item);
    QCOMPARE(window->session().pictureItem(), item);
    QVERIFY(!panelIsBlank());
    QCOMPARE(panelColour(), colour);
    QCOMPARE(panel().size(), QSize(105, 89));
    QCOMPARE(panel().pixmap().deviceIndependentSize().toSize(), inPanel);

    clickPanel();
    QVERIFY(viewerIsOpen());
    PictureViewer &viewer = *window->pictureViewer();
    QCOMPARE(viewer.windowTitle(), contentWithPictures().title);
    const QSize outer = viewer.outerSizeInTwips();
    QVERIFY2(nearTwips(outer.width(), size.width() * 15 + 100) &&
                 nearTwips(outer.height(), size.height() * 15 + 250),
             qPrintable(u"%1 x %2 twips"_s.arg(outer.width()).arg(outer.height())));
    PictureBox &enlarged = control<PictureBox>(viewer, u"enlargedPicture"_s);
    QCOMPARE(enlarged.pos(), QPoint(0, 0));
    QCOMPARE(enlarged.pixmap().deviceIndependentSize().toSize(), size);
    QCOMPARE(enlarged.pixmap().toImage().pixelColor(1, 1), colour);

    clickPhrase(4);  // a phrase without a picture closes the viewer
    QVERIFY(!viewer.isVisible());
    QVERIFY(panelIsBlank());
  }

  void keysOpenThePictureToo_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
  }
  void keysOpenThePictureToo() {
    QFETCH(Qt::Key, key);
    start(contentWithPictures());
    clickPhrase(2);
    panel().setFocus();
    QTest::keyClick(&panel(), key);
    QVERIFY(viewerIsOpen());
    QTest::keyClick(window->pictureViewer(), Qt::Key_Escape);  // and Esc closes it
    QVERIFY(!viewerIsOpen());
  }

  // Whatever item has a picture shows it; an item whose picture cannot be
  // read shows the blank panel and opens nothing.
  void picturesOfAnyItem_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("shown");
    const QString red = pictureFile(Qt::red, QSize(53, 33));
    QTest::newRow("item 1") << 25 << 0 << red << true;
    QTest::newRow("item 31 of 31") << 31 << 30 << red << true;
    QTest::newRow("no picture") << 25 << 0 << QString() << false;
    QTest::newRow("missing file") << 25 << 0 << folder.filePath(u"missing.png"_s) << false;
    QTest::newRow("not a picture") << 25 << 0 << folder.filePath(u"text.png"_s) << false;
  }
  void picturesOfAnyItem() {
    QFETCH(int, items);
    QFETCH(int, item);
    QFETCH(QString, picture);
    QFETCH(bool, shown);
    Content content = contentWith(items);
    content.items[item].picture = picture;
    start(content);
    clickPhrase(item);
    QCOMPARE(window->session().pictureItem(), item);
    QCOMPARE(panelIsBlank(), !shown);
    clickPanel();
    QCOMPARE(viewerIsOpen(), shown);
  }

  // Pictures belong to their quiz: a quiz opened over one with pictures
  // shows its own for the same item, and none where it has none.
  void newQuizShowsItsOwnPictures() {
    start(contentWithPictures());
    clickPhrase(2);
    QCOMPARE(panelColour(), QColor(Qt::red));
    QVERIFY(QFile::copy(pictureFile(Qt::green, QSize(53, 33)), folder.filePath(u"green.png"_s)));
    const QString quiz = folder.filePath(u"нов.zorva"_s);
    QFile file(quiz);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QStringList rows{u"Заглавие\tНов"_s};
    for (int item = 0; item < 4; ++item)
      rows << phraseOf(item) + u'\t' + meaningOf(item) + (item == 2 ? u"\t\tgreen.png"_s : QString());
    file.write(rows.join(u'\n').toUtf8());
    file.close();
    window->openQuizFile(quiz);
    QCOMPARE(window->session().content().title, u"Нов"_s);
    clickPhrase(3);
    QVERIFY(panelIsBlank());
    clickPhrase(2);
    QCOMPARE(panelColour(), QColor(Qt::green));
  }

  // Grading and explanations show the picture of the pair's phrase.
  void gradingAndExplanationsShowPictures() {
    start(contentWithPictures());
    clickPair(*window, 2, 0);
    clickPair(*window, 4, 4);
    for (int item = 5; item <= 21; ++item) clickPair(*window, item, item);
    clickButton(*window, Button::Record);  // nothing chosen: "Оцени" comes on
    clickButton(*window, Button::Grade);
    QCOMPARE(window->session().pictureItem(), 2);
    QCOMPARE(panelColour(), QColor(Qt::red));
    clickRow(*window, u"pairsList"_s, 1);
    QVERIFY(panelIsBlank());
    clickRow(*window, u"pairsList"_s, 0);
    clickButton(*window, Button::Explain);
    QCOMPARE(panelColour(), QColor(Qt::red));
  }

  // After the hint the panel shows the hinted phrase's picture, though a
  // recorded pair of another picture is chosen, and a click opens the
  // picture the panel shows.
  void hintShowsAndOpensTheHintedPicture() {
    start(contentWithPictures());
    clickPair(*window, 3, 0);
    clickPhrase(2);
    QCOMPARE(panelColour(), QColor(Qt::red));
    clickRow(*window, u"pairsList"_s, 0);
    QCOMPARE(panelColour(), QColor(Qt::blue));
    clickRow(*window, u"meaningList"_s, 0);
    clickButton(*window, Button::Explain);
    QCOMPARE(control<QListView>(*window, u"pairsList"_s).currentIndex().row(), 0);
    QCOMPARE(panelColour(), QColor(Qt::red));
    clickPanel();
    QVERIFY(viewerIsOpen());
    const PictureBox &enlarged = control<PictureBox>(*window->pictureViewer(), u"enlargedPicture"_s);
    QCOMPARE(enlarged.pixmap().deviceIndependentSize().toSize(), QSize(53, 33));
    QCOMPARE(enlarged.pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
  }
};

QTEST_MAIN(TestPicturePanel)
#include "tst_picture_panel.moc"
