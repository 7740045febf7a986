// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/quiz_launcher.h"
#include "ui/dialogs/error_window.h"
#include "ui/dialogs/question_chooser.h"
#include "ui/quiz/quiz_window.h"

using namespace Qt::Literals::StringLiterals;

// Opening a test file as a learner or teacher meets it: a good file runs, a
// file with several questions asks which, a bad one shows why in a window
// and ends with status 1.
class TestQuizLauncher : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

  QString write(const QString &name, const QByteArray &bytes) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
  }

  // Runs the file; `act` plays the learner once the first window is up.
  template <typename Window>
  static int runWith(const QString &file, std::function<void(Window &)> act, const QString &handInFolder = {}) {
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible() && !acted) {
          acted = true;
          act(*window);
        }
    });
    poll.start(20);
    const int status = runQuiz(file, handInFolder);
    if (!acted) qWarning("no window of the expected kind came up");
    return status;
  }

  static void endQuiz(QuizWindow &window) { QTimer::singleShot(0, &window, &QuizWindow::exitProgram); }

 private slots:
  void goodTableRuns() {
    const QString file = write(u"good.zorva"_s,
                               "Заглавие\tДобър тест\n"
                               "вадя кестените от огъня\tвърша опасна работа за чужда полза\n"
                               "хващам бика за рогата\tзалавям се решително с трудна задача\n"
                               "\tизлизам на глава\n");
    QString title;
    QStringList meanings;
    const int status = runWith<QuizWindow>(file, [&](QuizWindow &window) {
      title = window.windowTitle();
      meanings = window.session().meanings().texts();
      endQuiz(window);
    });
    QCOMPARE(status, 0);
    QCOMPARE(title, u"Добър тест"_s);
    QCOMPARE(meanings, (QStringList{u"върша опасна работа за чужда полза"_s,
                                    u"залавям се решително с трудна задача"_s,
                                    u"излизам на глава"_s}));
  }

  void badFileShowsItsProblems() {
    const QString file = write(u"bad.zorva"_s, "израз\tзначение\n");
    QString shown;
    const int status = runWith<ErrorWindow>(file, [&](ErrorWindow &window) {
      shown = window.findChild<QPlainTextEdit *>(u"problemList"_s)->toPlainText();
      QVERIFY(!window.findChild<QPlainTextEdit *>(u"problemList"_s)->accessibleName().isEmpty());
      QTest::keyClick(&window, Qt::Key_Escape);
    });
    QCOMPARE(status, 1);
    const QStringList lines = shown.split(u'\n');
    QVERIFY(lines.size() >= 2);  // no title, too few items
    for (const QString &line : lines) QVERIFY2(line.startsWith(file + u':'), qPrintable(line));
  }

  // A lab's address with a user and no password that ~/.netrc knows asks
  // for the password, unechoed, before the quiz; the window hands in with
  // it. Without an answer the address goes as it is.
  void labPasswordIsAsked_data() {
    QTest::addColumn<QString>("typed");  // empty: the question is turned down
    QTest::addColumn<QString>("sentTo");
    QTest::newRow("a password typed") << u"тайна"_s << u"http://ana:%D1%82%D0%B0%D0%B9%D0%BD%D0%B0@127.0.0.1:9/dav/"_s;
    QTest::newRow("turned down") << QString() << u"http://ana@127.0.0.1:9/dav/"_s;
  }
  void labPasswordIsAsked() {
    QFETCH(QString, typed);
    QFETCH(QString, sentTo);
    qputenv("HOME", QFile::encodeName(folder.path()));  // no ~/.netrc
    const QString file = write(u"lab.zorva"_s,
                               "Заглавие\tЛаб\n"
                               "вадя кестените от огъня\tвърша опасна работа за чужда полза\n"
                               "хващам бика за рогата\tзалавям се решително с трудна задача\n");
    QString asked;
    QString handInFolder;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<QuizWindow *>(widget); window && window->isVisible()) {
          handInFolder = window->handInFolder();
          endQuiz(*window);
        } else if (auto *dialog = qobject_cast<QDialog *>(widget);
                   dialog && dialog->isVisible() && !qobject_cast<QInputDialog *>(widget)) {
          dialog->reject();  // the learner's name, asked at once in a lab
        }
      }
    });
    watch.start(20);
    runWith<QInputDialog>(
        file,
        [&](QInputDialog &dialog) {
          asked = dialog.labelText();
          auto *line = dialog.findChild<QLineEdit *>();
          QVERIFY(line && line->echoMode() == QLineEdit::Password);
          if (typed.isEmpty()) return dialog.reject();
          line->setText(typed);
          QTest::keyClick(line, Qt::Key_Return);
        },
        u"http://ana@127.0.0.1:9/dav/"_s);
    QVERIFY2(asked.contains(u"„ana“"_s) && asked.contains(u"127.0.0.1:9"_s), qPrintable(asked));
    QCOMPARE(handInFolder, sentTo);
  }

  // The chooser is taken with the keyboard: arrow down, Enter.
  void severalQuestionsAreChosenFrom_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("title");
    QTest::newRow("second") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 0 << u"Втори"_s;
    QTest::newRow("first") << QList<int>{Qt::Key_Return} << 0 << u"Първи"_s;
    QTest::newRow("none") << QList<int>{Qt::Key_Escape} << 0 << QString();
  }
  void severalQuestionsAreChosenFrom() {
    QFETCH(QList<int>, keys);
    QFETCH(int, status);
    QFETCH(QString, title);
    const QString file = write(u"two.gift"_s,
                               "::Първи:: Свържете. { =едно -> 1 =две -> 2 }\n\n"
                               "::Втори:: Свържете. { =три -> 3 =четири -> 4 }\n");
    QStringList names;
    QString opened;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<QuizWindow *>(widget); window && window->isVisible()) {
          opened = window->windowTitle();
          endQuiz(*window);
        }
    });
    watch.start(20);
    const int result = runWith<QuestionChooser>(file, [&](QuestionChooser &chooser) {
      auto *list = chooser.findChild<QListWidget *>(u"questionList"_s);
      for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
      // The chooser's own focus, not the application's: the window may not be
      // active yet when it is first seen.
      QWidget *focused = chooser.focusWidget();
      QVERIFY(focused == list);
      for (int key : keys) QTest::keyClick(focused, Qt::Key(key));
    });
    QCOMPARE(result, status);
    QCOMPARE(names, (QStringList{u"Първи"_s, u"Втори"_s}));
    QCOMPARE(opened, title);
  }
};

QTEST_MAIN(TestQuizLauncher)
#include "tst_quiz_launcher.moc"
