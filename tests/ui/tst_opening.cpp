// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "core/readers/read_quiz_file.h"
#include "fixtures/dialog_answers.h"
#include "fixtures/learner.h"
#include "settings/appearance_dialog.h"
#include "ui/pictures/picture_box.h"
#include "ui/pictures/picture_viewer.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

// The source folder is fixed at compile time; the u"" prefix makes the joined literal UTF-16. For
// example, fixture("small.zorva") gives <source>/tests/fixtures/files/small.zorva. The file need
// not exist, and the "missing" row relies on that.
QString fixture(const QString &name) { return u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/"_s + name; }
QString example(const QString &name) { return u"" ZORVA_SOURCE_DIR "/examples/"_s + name; }

// Everything a learner sees of a session, one line per control: title,
// lists with their rows, choices and places, status, information, buttons,
// mark, picture and the result commands.
QStringList seen(const QuizWindow &window) {
  // The second line is the client-area width. Each list adds a line such as "phraseList x,y wxh at
  // -1: A | B": its place, its current row (-1 when none) and its rows. Two sessions compare equal
  // only if every line matches.
  QStringList lines{window.windowTitle(), QString::number(window.centralWidget()->width())};
  for (const QString &name : kLists) {
    const auto &list = control<QListView>(window, name);
    QStringList rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) rows << list.model()->index(row, 0).data().toString();
    const QRect place = list.geometry();
    lines << u"%1 %2,%3 %4x%5 at %6: %7"_s.arg(name).arg(place.x()).arg(place.y()).arg(place.width())
                 .arg(place.height()).arg(list.currentIndex().row()).arg(rows.join(u" | "_s));
  }
  lines << control<QLabel>(window, u"statusLabel"_s).text() << control<TextBox>(window, u"infoBox"_s).text();
  // One line per button, holding the enum's number and whether the button is enabled.
  for (Button which : {Button::Record, Button::TakeBack, Button::Grade, Button::Explain})
    lines << u"button %1 %2"_s.arg(int(which)).arg(button(window, which).isEnabled());
  const TextBox &mark = control<TextBox>(window, u"markBox"_s);
  lines << u"mark %1"_s.arg(mark.isVisible());
  // The picture line has its size and the colour of pixel (1,1). A null image gives an empty
  // colour, so "no picture" differs from any loaded picture.
  const QImage picture = control<PictureBox>(window, u"picturePanel"_s).pixmap().toImage();
  lines << u"picture %1x%2 %3"_s.arg(picture.width()).arg(picture.height())
               .arg(picture.isNull() ? QString() : picture.pixelColor(1, 1).name());
  for (const QString &name : {u"showResultAction"_s, u"saveResultAction"_s, u"printResultAction"_s})
    lines << u"%1 %2"_s.arg(name).arg(control<QAction>(window, name).isEnabled());
  return lines;
}

// What a fresh window shows of `content`.
QStringList seenAtStart(const Content &content) { return seen(*openWindow(content)); }

// The returned object is heap-allocated and passed to drop, which deletes it. Callers must not
// touch it afterwards.
QMimeData *filesDragged(const QList<QUrl> &urls) {
  auto *data = new QMimeData;
  data->setUrls(urls);
  return data;
}

// Drags `data` over the window and drops it; whether the window took it.
bool drop(QuizWindow &window, QMimeData *data) {
  // The events are sent at the window's centre. As in a real drag, the drop is sent only if the
  // drag-enter was accepted, and the answer is whether the drop itself was taken.
  const QPoint centre = window.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  bool taken = enter.isAccepted();
  if (taken) {
    QDropEvent dropped(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
    taken = dropped.isAccepted();
  }
  // Neither event takes ownership of the mime data, so it is freed here after both events.
  delete data;
  return taken;
}

}  // namespace

// Another quiz opened from the menu "Тест" or dropped on the window, and
// "Нов опит": the window then shows the new session exactly as a fresh
// start would, in the appearance the learner gave it.
class TestOpening : public QObject {
  Q_OBJECT

  std::unique_ptr<QuizWindow> window;
  // Holds the replies the window's dialogs get, such as the quiz file, the question index and the
  // drop-pairs answer. It also records what was asked (asked) and what was shown (shown).
  DialogAnswers answers;

  // The answers are reset before answer() attaches them, so nothing recorded earlier leaks in. The
  // window is then activated, so shortcuts like Ctrl+O and Ctrl+N reach it.
  void start() {
    window = openWindow();
    answers = DialogAnswers();
    answers.answer(*window);
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

 private slots:
  void init() { start(); }
  // Sending the posted DeferredDelete events runs any pending deleteLater, so closed windows are
  // gone before the next test.
  void cleanup() {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The same file is opened in three ways: the shortcut, the menu action and a drop of a single
  // local file.
  void opensAsAtStart_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+O") << u"Ctrl+O"_s;
    QTest::newRow("menu command") << u"menu"_s;
    QTest::newRow("drop") << u"drop"_s;
  }
  void opensAsAtStart() {
    QFETCH(QString, how);
    const QString file = example(u"idioms-02.zorva"_s);
    // Selecting row 3 first moves the window away from its start state, so only a real reopen can
    // make the comparison below match.
    clickRow(*window, u"phraseList"_s, 3);  // a learner who has started
    answers.quizFile = file;
    if (how == u"Ctrl+O"_s)
      QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    else if (how == u"menu"_s)
      control<QAction>(*window, u"openQuizAction"_s).trigger();
    else
      QVERIFY(drop(*window, filesDragged({QUrl::fromLocalFile(file)})));
    QCOMPARE(window->focusWidget(), &control<QWidget>(*window, u"phraseList"_s));
    // The expected state is a fresh window on the file's first quiz. value(0) gives a default
    // Content if the file yields no quizzes.
    QCOMPARE(seen(*window), seenAtStart(readQuizFile(file).quizzes.value(0)));
  }

  // Only one local file is taken.
  void dropsOfOtherThingsAreRefused_data() {
    // One row drops more than one file; the other drops a non-local URL.
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(fixture(u"small.zorva"_s)),
                                              QUrl::fromLocalFile(fixture(u"questions.gift"_s))};
    QTest::newRow("a web address") << QList<QUrl>{QUrl(u"https://example.org/quiz.zorva"_s)};
  }
  void dropsOfOtherThingsAreRefused() {
    QFETCH(QList<QUrl>, urls);
    const QStringList before = seen(*window);
    // The drop must be refused and must leave everything the learner sees unchanged.
    QVERIFY(!drop(*window, filesDragged(urls)));
    QCOMPARE(seen(*window), before);
  }

  // A file with problems shows them and the quiz stays; of several
  // questions the learner picks one, or none.
  void filesThatNeedMore_data() {
    // The question is the index the learner picks, with -1 for none. The asked column lists the
    // dialogs in the order they must appear, and an empty title means the old quiz must stay.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("question");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("title");  // empty: the quiz stays
    QTest::newRow("problems") << fixture(u"problems.zorva"_s) << 0
                              << QStringList{u"quiz file"_s, u"problems"_s} << QString();
    QTest::newRow("missing") << fixture(u"липсва.zorva"_s) << 0
                             << QStringList{u"quiz file"_s, u"problems"_s} << QString();
    QTest::newRow("second question") << fixture(u"questions.gift"_s) << 1
                                     << QStringList{u"quiz file"_s, u"question"_s} << u"Цветове"_s;
    QTest::newRow("no question") << fixture(u"questions.gift"_s) << -1
                                 << QStringList{u"quiz file"_s, u"question"_s} << QString();
  }
  void filesThatNeedMore() {
    QFETCH(QString, file);
    QFETCH(int, question);
    QFETCH(QStringList, asked);
    QFETCH(QString, title);
    const QStringList before = seen(*window);
    answers.quizFile = file;
    answers.question = question;
    // openQuiz is called directly, so the scripted answers decide everything. The asked list is
    // compared exactly, order included.
    window->openQuiz();
    QCOMPARE(answers.asked, asked);
    if (title.isEmpty())
      QCOMPARE(seen(*window), before);
    else
      QCOMPARE(window->windowTitle(), title);
    // Each problem line must begin with the file's path and a colon, telling the learner which
    // file it concerns.
    if (asked.contains(u"problems"_s))
      for (const QString &line : std::as_const(answers.shown)) QVERIFY(line.startsWith(file + u':'));
  }

  // Pairs recorded and not graded are dropped only when the learner says
  // so; graded ones, or none, need no question.
  void askedBeforeDroppingPairs_data() {
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<bool>("graded");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("dropped");
    // Each pairs string holds "phrase:meaning" entries separated by spaces. The "graded" row
    // records 0:0 through 19:19 and grades them.
    QTest::newRow("no pairs") << QString() << false << false << false << true;
    QTest::newRow("pairs, Не") << u"0:0"_s << false << false << true << false;
    QTest::newRow("pairs, Да") << u"0:0"_s << false << true << true << true;
    QStringList all;
    for (int item = 0; item < 20; ++item) all << u"%1:%1"_s.arg(item);
    QTest::newRow("graded") << all.join(u' ') << true << false << false << true;
  }
  void askedBeforeDroppingPairs() {
    QFETCH(QString, pairs);
    QFETCH(bool, graded);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, dropped);
    // Each row runs twice, once for "Нов опит" and once for opening another quiz, with a fresh
    // window each time from start().
    for (const QString &command : {u"startAgainAction"_s, u"openQuizAction"_s}) {
      start();
      if (graded)
        clickPairsAndGrade(*window, pairs);
      else
        for (const QString &pair : pairs.split(u' ', Qt::SkipEmptyParts))
          clickPair(*window, pair.section(u':', 0, 0).toInt(), pair.section(u':', 1, 1).toInt());
      // dropPairs answers the drop question. quizFile is read only when the open command is used.
      answers.dropPairs = answer;
      answers.quizFile = fixture(u"small.zorva"_s);
      control<QAction>(*window, command).trigger();
      QCOMPARE(answers.asked.contains(u"drop pairs"_s), asked);
      // The pairs are gone if they were dropped or if there were none to begin with. The "Не" row
      // keeps its one pair.
      QCOMPARE(window->session().recordedPairs().isEmpty(), dropped || pairs.isEmpty());
    }
  }

  // Ctrl+N after grading, the result and the picture open: all as at
  // start but the colours and size the learner applied.
  void newAttemptKeepsOnlyTheAppearance() {
    window = openWindow(readQuizFile(example(u"idioms-02.zorva"_s)).quizzes.value(0));
    answers = DialogAnswers();
    answers.answer(*window);
    const QStringList atStart = seen(*window);
    // The appearance is changed: the red slider goes to 90 and the size moves one row up in the
    // list, then the settings are saved.
    control<QAction>(*window, u"colorAction"_s).trigger();
    AppearanceDialog &dialog = *window->appearanceDialog();
    slideTo(control<QSlider>(dialog, u"redSlider"_s), 90);
    QListView &sizes = control<QListView>(dialog, u"sizeList"_s);
    QTest::keyClick(&sizes, Qt::Key_Up);
    control<QAction>(dialog, u"saveAction"_s).trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The green background (0,128,0) now reads (90,128,0): red comes from the slider, green is
    // untouched.
    const QColor applied = pixel(*window->centralWidget(), {2, 2});
    const int size = control<QWidget>(*window, u"infoBox"_s).font().pointSize();
    QCOMPARE(applied, QColor(90, 128, 0));

    const int items = int(window->session().content().items.size());
    QStringList pairs;
    // Each phrase is paired with the next meaning, wrapping round. For 4 items this gives "0:1 1:2
    // 2:3 3:0", so every phrase gets a pair.
    for (int item = 0; item < items; ++item) pairs << u"%1:%2"_s.arg(item).arg((item + 1) % items);
    clickPairsAndGrade(*window, pairs.join(u' '));
    // Explain, the result window and the picture viewer are all opened, so that Ctrl+N has
    // something to close.
    clickButton(*window, Button::Explain);
    window->showResult();
    window->openPicture();
    QVERIFY(window->resultWindow());
    QVERIFY(window->pictureViewer() && window->pictureViewer()->isVisible());

    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The window was just activated again so that the Ctrl+N shortcut reaches it.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    // Pending deleteLater calls run here, so the checks below see any closed window as already
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Everything the learner sees matches the first snapshot, yet the colour and font size applied
    // earlier survive, and no dialog asked anything.
    QCOMPARE(seen(*window), atStart);
    QVERIFY(!window->resultWindow());
    QVERIFY(!window->pictureViewer()->isVisible());
    QCOMPARE(answers.asked, QStringList());
    QCOMPARE(pixel(*window->centralWidget(), {2, 2}), applied);
    QCOMPARE(control<QWidget>(*window, u"infoBox"_s).font().pointSize(), size);
  }
};

// QTEST_MAIN builds the application and runs each private slot, and the moc include supplies the
// meta-object for the class defined here.
QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
