// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "app/command_line.h"
#include "app/results_command.h"
#include "core/sheet/answer_sheet.h"
#include "core/sheet/result_file_reader.h"
#include "core/session/matching_session.h"
#include "fixtures/contents.h"
#include "fixtures/session_steps.h"
#include "fixtures/web_dav_server.h"
#include "core/export/result_document.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool write(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct Printed {
  int status;
  QString out;
  QString err;
};

Printed resultsOf(const QString &folder) {
  Printed printed;
  QTextStream out(&printed.out);
  QTextStream err(&printed.err);
  printed.status = collectResults(parseCommandLine({u"zorva"_s, u"--results"_s, folder}), out, err);
  return printed;
}

}  // namespace

// zorva --results on a WebDAV folder, served by a real Apache httpd: the
// same table as from the same files in a folder of this computer, the
// same files set apart, credentials from the address or ~/.netrc, and
// why a folder cannot be read, never with its password.
class TestResultsFromServer : public QObject {
  Q_OBJECT

  WebDavServer server;
  QTemporaryDir local;
  QTemporaryDir home;

 private slots:
  // Three learners' results, a damaged one and a note, in both places.
  void initTestCase() {
    QVERIFY(server.start());
    qputenv("HOME", QFile::encodeName(home.path()));
    QList<QPair<QString, QByteArray>> files;
    const QStringList learners{u"Ана Иванова"_s, u"Борис Петров"_s, u"Вера Колева"_s};
    for (qsizetype i = 0; i < learners.size(); ++i) {
      MatchingSession session(contentWith(4, 1));
      recordPairs(session, i == 0 ? u"0:0 1:1 2:2"_s : u"0:1 1:0 2:2"_s);
      session.press(Button::Record);
      session.press(Button::Grade);
      const ResultDocument document(AnswerSheet::of(session, {learners.at(i), u"7 б"_s}));
      files.append({document.fileName(), document.pdf()});
    }
    files.append({u"счупен.pdf"_s, QByteArray("%PDF-1.4\nнищо\n")});
    QByteArray large = "%PDF-1.4\n";
    large.resize(ResultFileReader::kMaxBytes + 1, ' ');
    files.append({u"голям.pdf"_s, large});
    files.append({u"бележка.txt"_s, QByteArray("бележка")});
    for (const auto &[name, bytes] : std::as_const(files)) {
      QVERIFY(write(local.filePath(name), bytes));
      QVERIFY(write(QDir(server.folder(u"private"_s)).filePath(name), bytes));
    }
  }

  void readsTheFolder_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("netrc");
    QTest::addColumn<QString>("problem");  // empty: the table
    const QString user = WebDavServer::kUser;
    const QString password = WebDavServer::kPassword;
    const QByteArray netrc = "machine 127.0.0.1 login " + user.toUtf8() + " password " + password.toUtf8() + "\n";
    QTest::newRow("password in the address") << server.address(u"private"_s, user, password) << QByteArray() << QString();
    QTest::newRow("password in ~/.netrc") << server.address(u"private"_s) << netrc << QString();
    QTest::newRow("wrong password") << server.address(u"private"_s, user, u"грешна"_s) << QByteArray()
                                    << u"не може да се прочете: няма право да се чете (отговор 401)"_s;
    QTest::newRow("~/.netrc for another server")
        << server.address(u"private"_s) << QByteArray("machine cloud.example login a password b\n")
        << u"(отговор 401)"_s;
    QTest::newRow("missing folder") << server.address(u"private/няма/"_s, user, password) << QByteArray()
                                    << u"папката липсва (отговор 404)"_s;
    // A missing folder of this computer is no class that handed nothing in.
    QTest::newRow("missing local folder") << local.filePath(u"няма"_s) << QByteArray()
                                          << u"папката липсва или не може да се чете"_s;
  }
  void readsTheFolder() {
    QFETCH(QString, address);
    QFETCH(QByteArray, netrc);
    QFETCH(QString, problem);
    QFile::remove(home.filePath(u".netrc"_s));
    if (!netrc.isEmpty()) QVERIFY(write(home.filePath(u".netrc"_s), netrc));
    const Printed fromServer = resultsOf(address);
    QVERIFY(!fromServer.out.contains(WebDavServer::kPassword) && !fromServer.err.contains(WebDavServer::kPassword));
    if (!problem.isEmpty()) {
      QCOMPARE(fromServer.status, 1);
      QVERIFY2(fromServer.err.contains(problem), qPrintable(fromServer.err));
      QCOMPARE(fromServer.out, QString());
      return;
    }
    const Printed fromFolder = resultsOf(local.path());
    QCOMPARE(fromServer.status, 0);
    QCOMPARE(fromServer.out, fromFolder.out);
    QCOMPARE(fromServer.out.count(u'\n'), 1 + 3 + 1);  // headings, three learners, the class's share
    // The damaged and the too large result set apart for the same reasons,
    // named by their addresses; the note too.
    for (const QString &name : {u"счупен.pdf"_s, u"голям.pdf"_s}) {
      const QString local = fromFolder.err.split(u'\n').filter(name).value(0);
      QVERIFY2(!local.isEmpty(), qPrintable(fromFolder.err));
      const QString reason = local.section(u": "_s, 1);
      QVERIFY2(fromServer.err.contains(u"/private/"_s + name + u": "_s + reason), qPrintable(fromServer.err));
    }
    QVERIFY2(fromServer.err.contains(u"/private/бележка.txt: "_s), qPrintable(fromServer.err));
  }
};

QTEST_MAIN(TestResultsFromServer)
#include "tst_results_from_server.moc"
