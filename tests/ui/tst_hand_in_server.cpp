// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "core/handin/outbox.h"
#include "core/handin/outbox_courier.h"
#include "fixtures/contents.h"
#include "fixtures/dialog_answers.h"
#include "fixtures/learner.h"
#include "fixtures/outside_program.h"
#include "fixtures/web_dav_server.h"
#include "core/sheet/answer_sheet.h"
#include "fixtures/session_steps.h"
#include "ui/classwindow/class_results_window.h"
#include "ui/quiz/quiz_window.h"
#include "core/export/result_document.h"
#include "widgets/announcer.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// A quiz handed in to a WebDAV folder, on the window: the status bar says
// it goes and then that it arrived or why not, a screen reader hears the
// same, and what did not arrive is counted and goes later, once.
class TestHandInServer : public QObject {
  Q_OBJECT

  QTemporaryDir home;
  WebDavServer server;
  std::unique_ptr<QuizWindow> window;
  DialogAnswers answers;

  QString address() const { return server.address(u"private"_s, WebDavServer::kUser, WebDavServer::kPassword); }

  void start(const QString &handIn) {
    Content content = contentWith(4, 1);
    content.handInFolder = handIn;
    answers = DialogAnswers();
    window = answers.open(content);
  }

  QString heard() const {
    return QAccessible::queryAccessibleInterface(window->findChild<Announcer *>())->text(QAccessible::Name);
  }
  QString waitingShown() const {
    auto *field = window->findChild<QLabel *>(u"waitingField"_s);
    return field && field->isVisible() ? field->text() : QString();
  }
  bool mayHandInAgain() const { return window->findChild<QAction *>(u"handInAgainAction"_s)->isEnabled(); }

 private slots:
  // The outbox lives in a data folder of the test's own.
  void initTestCase() {
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QVERIFY(server.start());
  }
  void init() {
    QVERIFY(server.start());
    QDir(Outbox::standardFolder()).removeRecursively();
    for (const QString &file : server.filesIn(u"private"_s))
      QFile::remove(QDir(server.folder(u"private"_s)).filePath(file));
  }
  void cleanup() {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // "Оцени" hands the result in; the status bar says it goes, then where
  // it is, without the password, and the PDF on the server is the result.
  void gradingHandsInToTheServer() {
    start(address());
    clickPairsAndGrade(*window, u"0:0 1:1 2:4"_s);
    QVERIFY2(window->statusBar()->currentMessage().startsWith(u"Предава се на 127.0.0.1:"_s),
             qPrintable(window->statusBar()->currentMessage()));
    // The attempt's start went first, at the name; then the result.
    QTRY_COMPARE(server.filesIn(u"private"_s).filter(u".pdf"_s).size(), 1);
    QCOMPARE(server.filesIn(u"private"_s).filter(u"начат опит.json"_s).size(), 1);
    const QString name = server.filesIn(u"private"_s).filter(u".pdf"_s).constFirst();
    QTRY_VERIFY(window->statusBar()->currentMessage().startsWith(u"Предадено: "_s));
    const QString message = window->statusBar()->currentMessage();
    QVERIFY2(message.endsWith(name), qPrintable(message));
    QVERIFY(!message.contains(WebDavServer::kPassword) && !message.contains(WebDavServer::kUser));
    // The grade said a moment before is heard with it, not lost under it.
    QVERIFY2(heard().contains(u"Верни: "_s) && heard().endsWith(u" Предадено."_s), qPrintable(heard()));
    QVERIFY(!window->isResultNotHandedIn());
    QCOMPARE(waitingShown(), QString());
    const QString text = outputOf(u"pdftotext"_s, {QDir(server.folder(u"private"_s)).filePath(name), u"-"_s});
    QVERIFY2(text.contains(u"Иван Петров"_s), qPrintable(text));
    QVERIFY(!text.contains(WebDavServer::kPassword));
  }

  // With the server away the result waits, counted, the window free; the
  // learner may leave and is told it goes later. Back, it arrives once
  // on "Предай отново".
  void serverAwayResultWaits() {
    server.stop();
    start(address());
    clickPairsAndGrade(*window, u"0:0 1:1 2:4"_s);
    QTRY_VERIFY(window->statusBar()->currentMessage().contains(u"не приема връзки"_s));
    QVERIFY(window->statusBar()->currentMessage().contains(QDir::toNativeSeparators(Outbox::standardFolder())));
    QVERIFY(heard().contains(u"Резултатът не е предаден"_s));
    QCOMPARE(waitingShown(), u"Непредадени резултати: 1"_s);
    QVERIFY(mayHandInAgain());
    window->exitProgram();
    QCOMPARE(answers.asked.filter(u"exit"_s), QStringList());
    QVERIFY2(answers.shown.value(0).contains(u"ще бъдат предадени"_s), qPrintable(answers.shown.value(0)));
    QVERIFY(server.start());
    window->handInAgain();
    QTRY_COMPARE(waitingShown(), QString());
    QTRY_VERIFY(window->statusBar()->currentMessage().startsWith(u"Предадено: "_s));
    QCOMPARE(server.filesIn(u"private"_s).filter(u".pdf"_s).size(), 1);
    QVERIFY(!mayHandInAgain());
  }

  // Results an earlier run left go as the next window opens, whatever
  // its quiz.
  void nextStartSendsWhatWaits() {
    QString why;
    QVERIFY(Outbox().put(address(), u"Тест – Ана.pdf"_s, "%PDF-1.4\n%%EOF\n", why));
    start({});
    QTRY_COMPARE(server.filesIn(u"private"_s), QStringList{u"Тест – Ана.pdf"_s});
    QTRY_COMPARE(Outbox().count(), 0);
    QCOMPARE(waitingShown(), QString());
  }

  // The teacher opens the server's folder from the class window: the
  // results there make its table, each file named by its address, and
  // nothing shows the password; a wrong password says why.
  void classWindowOpensAnAddress_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("summary");  // how the summary begins
    QTest::newRow("right password") << WebDavServer::kPassword << u"Адрес: http://"_s;
    QTest::newRow("wrong password") << u"грешна"_s << u"Папката на сървъра http://"_s;
  }
  void classWindowOpensAnAddress() {
    QFETCH(QString, password);
    QFETCH(QString, summary);
    for (const QString &learner : {u"Ана Иванова"_s, u"Борис Петров"_s}) {
      MatchingSession session(contentWith(4, 1));
      recordPairs(session, u"0:0 1:1 2:4"_s);
      session.press(Button::Record);
      session.press(Button::Grade);
      const ResultDocument document(AnswerSheet::of(session, {learner, u"7 б"_s}));
      QFile file(QDir(server.folder(u"private"_s)).filePath(document.fileName()));
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(document.pdf()) > 0);
    }
    const QTemporaryDir empty;
    QuizDialogs dialogs = QuizDialogs::standard();
    QString warned;
    dialogs.warn = [&](QWidget *, const QString &message) { warned = message; };
    dialogs.resultsAddress = [&](QWidget *) {
      return server.address(u"private"_s, WebDavServer::kUser, password);
    };
    ClassResultsWindow shown(empty.path(), dialogs);
    QTRY_VERIFY(!shown.isReading());
    shown.findChild<QPushButton *>(u"openAddressButton"_s)->click();
    auto *label = shown.findChild<QLabel *>(u"classSummary"_s);
    QTRY_VERIFY2(!shown.isReading() && label->text().startsWith(summary), qPrintable(label->text()));
    QTRY_VERIFY2(label->text().contains(u"Резултати: "_s) || label->text().contains(u"не може да се прочете"_s),
                 qPrintable(label->text()));
    QVERIFY(!label->text().contains(WebDavServer::kPassword));
    QCOMPARE(warned, QString());
    if (password != WebDavServer::kPassword) {
      QVERIFY2(label->text().contains(u"(отговор 401)"_s), qPrintable(label->text()));
      return;
    }
    QCOMPARE(shown.results().rows.size(), 2);
    for (const ClassRow &row : shown.results().rows) {
      QVERIFY2(row.file.startsWith(server.address(u"private"_s)), qPrintable(row.file));
      QVERIFY(!row.file.contains(WebDavServer::kPassword));
    }
  }

  // "Отказ" stops a read of a server that does not answer, at once, and
  // says so.
  void cancelStopsAServerRead() {
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QTemporaryDir empty;
    QuizDialogs dialogs = QuizDialogs::standard();
    dialogs.resultsAddress = [&](QWidget *) { return u"http://127.0.0.1:%1/dav/"_s.arg(silent.serverPort()); };
    ClassResultsWindow shown(empty.path(), dialogs);
    QTRY_VERIFY(!shown.isReading());
    auto *cancel = shown.findChild<QPushButton *>(u"cancelReadingButton"_s);
    QVERIFY(cancel->isHidden());
    shown.findChild<QPushButton *>(u"openAddressButton"_s)->click();
    QVERIFY(shown.isReading());
    QVERIFY(!cancel->isHidden());
    QTest::qWait(200);
    cancel->click();
    QVERIFY(!shown.isReading());
    QVERIFY(cancel->isHidden());
    QTest::qWait(200);
    QVERIFY2(shown.findChild<QLabel *>(u"classSummary"_s)->text().endsWith(u"Четенето е спряно."_s),
             qPrintable(shown.findChild<QLabel *>(u"classSummary"_s)->text()));
  }
};

QTEST_MAIN(TestHandInServer)
#include "tst_hand_in_server.moc"
