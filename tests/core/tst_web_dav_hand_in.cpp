// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <QTimer>

#include "core/handin/outbox.h"
#include "core/handin/outbox_courier.h"
#include "core/handin/remote_file_name.h"
#include "core/handin/password_to_ask.h"
#include "core/handin/web_dav_request.h"
#include "core/model/hand_in_address.h"
#include "core/classwork/web_dav_folder_copy.h"
#include "fixtures/hand_in_bytes.h"
#include "fixtures/web_dav_server.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using namespace hand_in_bytes;

namespace {

// How a courier's try ended: what it said, one signal each.
struct Outcomes {
  explicit Outcomes(OutboxCourier &courier)
      : delivered(&courier, &OutboxCourier::delivered), notDelivered(&courier, &OutboxCourier::notDelivered) {}
  int count() const { return int(delivered.count() + notDelivered.count()); }
  QString why() const { return notDelivered.isEmpty() ? QString() : notDelivered.last().at(1).toString(); }
  QSignalSpy delivered;
  QSignalSpy notDelivered;
};

// Gives `answer` to every request `server` takes, once its head and body
// are in; no answer at all when it is empty.
// `requests`, when given, counts the requests answered, by their method.
void answerEveryRequest(QTcpServer &server, const QByteArray &answer, QStringList *requests = nullptr) {
  QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, answer, requests] {
    QTcpSocket *socket = server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer, requests] {
      const QByteArray seen = socket->property("seen").toByteArray() + socket->readAll();
      socket->setProperty("seen", seen);
      const qsizetype head = seen.indexOf("\r\n\r\n");
      if (head < 0 || answer.isEmpty()) return;
      static const QRegularExpression length(u"content-length:\\s*(\\d+)"_s, QRegularExpression::CaseInsensitiveOption);
      const qsizetype body = length.match(QString::fromLatin1(seen.left(head))).captured(1).toLongLong();
      if (seen.size() - head - 4 < body) return;
      if (requests) *requests << QString::fromLatin1(seen.left(seen.indexOf(' ')));
      socket->setProperty("seen", seen.mid(head + 4 + body));
      socket->write(answer);
    });
  });
}

}  // namespace

// Results handed in to a real Apache httpd with mod_dav, through the
// outbox: what arrives, what the server's refusals say, and that every
// result arrives exactly once however often the server goes away.
class TestWebDavHandIn : public QObject {
  Q_OBJECT

  WebDavServer server;
  WebDavServer tlsServer{WebDavServer::Tls::On};
  std::unique_ptr<QTemporaryDir> outboxRoot;
  QString outbox() const { return outboxRoot->filePath(u"outbox"_s); }

  void clearServer() {
    for (const QString &path : {u"dav"_s, u"private"_s})
      for (const QString &file : server.filesIn(path)) QFile::remove(QDir(server.folder(path)).filePath(file));
  }

 private slots:
  void initTestCase() { QVERIFY(server.start()); }
  void init() {
    QVERIFY(server.start());
    clearServer();
    outboxRoot = std::make_unique<QTemporaryDir>();
  }

  // What the server answers, and whether the result is there, read back
  // byte for byte, or waits in the outbox with its reason. No message
  // ever shows the password.
  void serverAnswers_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("folder");  // where it arrives, or empty
    QTest::addColumn<QString>("reason");  // part of why not
    const QString user = WebDavServer::kUser;
    const QString password = WebDavServer::kPassword;
    QTest::newRow("open folder") << server.address(u"dav"_s) << u"dav"_s << QString();
    QTest::newRow("user and password") << server.address(u"private"_s, user, password) << u"private"_s << QString();
    QTest::newRow("wrong password") << server.address(u"private"_s, user, u"грешна"_s) << QString()
                                    << u"паролата не е приета (отговор 401)"_s;
    QTest::newRow("no password") << server.address(u"private"_s) << QString() << u"(отговор 401)"_s;
    QTest::newRow("missing folder") << server.address(u"dav/няма-я"_s) << QString()
                                    << u"папката на сървъра липсва (отговор 409)"_s;
    QTest::newRow("missing folder, with password")
        << server.address(u"private/няма-я"_s, user, password) << QString() << u"папката на сървъра липсва"_s;
  }
  void serverAnswers() {
    QFETCH(QString, address);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    OutboxCourier courier(nullptr, outbox());
    Outcomes outcomes(courier);
    QString why;
    const QString name = u"Тест – Иван Петров, 7 б – 2026-12-13 – 1a2b3c4d-101500000.pdf"_s;
    QVERIFY(!courier.handIn(address, name, pdfOf(u"Иван"_s), why).isEmpty());
    QTRY_COMPARE(outcomes.count(), 1);
    if (folder.isEmpty()) {
      QVERIFY2(outcomes.why().contains(reason), qPrintable(outcomes.why()));
      QVERIFY(outcomes.why().contains(QDir::toNativeSeparators(outbox())));
      QVERIFY(!outcomes.why().contains(WebDavServer::kPassword));
      QCOMPARE(courier.waiting(), 1);
      return;
    }
    QCOMPARE(server.filesIn(folder), QStringList{name});
    QCOMPARE(bytesOf(QDir(server.folder(folder)).filePath(name)), pdfOf(u"Иван"_s));
    QVERIFY(!outcomes.delivered.constFirst().at(1).toString().contains(WebDavServer::kPassword));
    QCOMPARE(courier.waiting(), 0);
  }

  // The credentials each kind of address sends, at once: a share link's
  // token as the user name, or, in the newer public address, taken from
  // its path when the password alone is given.
  void credentialsOfAnAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("credentials");
    QTest::newRow("user and password") << u"https://ana:тайна@cloud.example/dav/"_s << u"ana:тайна"_s;
    QTest::newRow("a share link's token") << u"https://Ab12:тайна@cloud.example/public.php/webdav/"_s
                                          << u"Ab12:тайна"_s;
    QTest::newRow("the newer public address, the password alone")
        << u"https://:тайна@cloud.example/public.php/dav/files/Ab12/7б/"_s << u"Ab12:тайна"_s;
    QTest::newRow("the newer public address, the token too")
        << u"https://Ab12:тайна@cloud.example/public.php/dav/files/Ab12/"_s << u"Ab12:тайна"_s;
    QTest::newRow("a password alone elsewhere") << u"https://:тайна@cloud.example/dav/"_s << u":тайна"_s;
    // ~/.netrc knows "ana" on cloud.example.
    QTest::newRow("a user, the password from ~/.netrc") << u"https://ana@cloud.example/dav/"_s << u"ana:отнетрц"_s;
    QTest::newRow("no user, ~/.netrc's") << u"https://cloud.example/dav/"_s << u"ana:отнетрц"_s;
    QTest::newRow("another user than ~/.netrc's") << u"https://боян@cloud.example/dav/"_s << u"боян:"_s;
  }
  void credentialsOfAnAddress() {
    QFETCH(QString, address);
    QFETCH(QString, credentials);
    const QTemporaryDir home;
    const QByteArray before = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const auto restore = qScopeGuard([&] { qputenv("HOME", before); });
    QFile netrc(home.filePath(u".netrc"_s));
    QVERIFY(netrc.open(QIODevice::WriteOnly));
    netrc.write("machine cloud.example login ana password отнетрц\n");
    netrc.close();
    const HandInAddress place(address);
    // Asked for only where neither the address nor ~/.netrc has it.
    QCOMPARE(PasswordToAsk::isMissing(address), credentials.endsWith(u':'));
    const WebDavRequest request = WebDavRequest::to("PUT", place.fileUrl(u"Тест.pdf"_s), place);
    QCOMPARE(request.headers.value(0).first, "Authorization");
    QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(request.headers.value(0).second.mid(6))), credentials);
    QVERIFY(!request.url.toEncoded().contains("тайна") && request.url.password().isEmpty());
  }

  // Names and folders arrive as written, whatever characters an address
  // has to escape.
  void namesArriveAsWritten_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("signs in the name") << u"dav"_s << u"Тест #2 – Ива & Ина – 100% – 2026-12-13.pdf"_s;
    QTest::newRow("a folder of spaces and Cyrillic") << u"dav/Резултати 7б"_s << u"Тест.pdf"_s;
    QTest::newRow("a folder of a percent sign") << u"dav/100%"_s << u"Тест.pdf"_s;
  }
  void namesArriveAsWritten() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QVERIFY(server.makeFolder(folder));
    OutboxCourier courier(nullptr, outbox());
    Outcomes outcomes(courier);
    QString why;
    courier.handIn(server.address(folder), name, pdfOf(u"Ива"_s), why);
    QTRY_COMPARE(outcomes.count(), 1);
    QVERIFY2(outcomes.why().isEmpty(), qPrintable(outcomes.why()));
    QCOMPARE(server.filesIn(folder), QStringList{name});
    if (folder != u"dav"_s) QDir(server.folder(folder)).removeRecursively();
  }

  // Over HTTPS a result arrives when the server's certificate is one the
  // program trusts (here the test's throwaway CA, added to its trust), and
  // never when it is not: a TLS error ends the try, with its reason.
  // The server's certificate is checked: against the system's authorities,
  // or beside them the school's own that the quiz names; with neither it
  // is refused.
  void overHttps_data() {
    QTest::addColumn<QString>("trustedBy");  // empty: no one
    QTest::newRow("a certificate of a CA the system trusts") << u"system"_s;
    QTest::newRow("a certificate of the school's own CA") << u"school"_s;
    QTest::newRow("a certificate no one trusts") << QString();
  }
  void overHttps() {
    QFETCH(QString, trustedBy);
    const bool trusted = !trustedBy.isEmpty();
    QVERIFY(tlsServer.start());
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trust = before;
    if (trustedBy == u"system"_s) QVERIFY(trust.addCaCertificates(tlsServer.caFile()));
    QSslConfiguration::setDefaultConfiguration(trust);
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(before); });
    OutboxCourier courier(nullptr, outbox());
    Outcomes outcomes(courier);
    QString why;
    HandInSender sender{u"Ива"_s};
    if (trustedBy == u"school"_s) sender.authority = bytesOf(tlsServer.caFile());
    courier.handIn(tlsServer.address(u"private"_s, WebDavServer::kUser, WebDavServer::kPassword), u"Тест.pdf"_s,
                   pdfOf(u"Ива"_s), why, sender);
    QTRY_COMPARE(outcomes.count(), 1);
    if (trusted) {
      QVERIFY2(outcomes.why().isEmpty(), qPrintable(outcomes.why()));
      QCOMPARE(tlsServer.filesIn(u"private"_s), QStringList{u"Тест.pdf"_s});
      QFile::remove(QDir(tlsServer.folder(u"private"_s)).filePath(u"Тест.pdf"_s));
      return;
    }
    QVERIFY2(outcomes.why().contains(u"(TLS) не може да се провери"_s), qPrintable(outcomes.why()));
    QCOMPARE(tlsServer.filesIn(u"private"_s), QStringList());
    QCOMPARE(courier.waiting(), 1);
  }

  // Two learners of one name in one second give one name: the second
  // takes the next, and neither file replaces the other.
  void twoResultsOfOneName() {
    OutboxCourier courier(nullptr, outbox());
    Outcomes outcomes(courier);
    QString why;
    courier.handIn(server.address(u"dav"_s), u"Тест – Иван.pdf"_s, pdfOf(u"първи"_s), why);
    courier.handIn(server.address(u"dav"_s), u"Тест – Иван.pdf"_s, pdfOf(u"втори"_s), why);
    QTRY_COMPARE(outcomes.delivered.count(), 2);
    QCOMPARE(server.filesIn(u"dav"_s), (QStringList{u"Тест – Иван (2).pdf"_s, u"Тест – Иван.pdf"_s}));
    const QDir dav(server.folder(u"dav"_s));
    QCOMPARE(QSet<QByteArray>({bytesOf(dav.filePath(u"Тест – Иван.pdf"_s)), bytesOf(dav.filePath(u"Тест – Иван (2).pdf"_s))}),
             QSet<QByteArray>({pdfOf(u"първи"_s), pdfOf(u"втори"_s)}));
  }

  // A try whose answer was lost left the result on the server: the next
  // try finds it there under its name, the same bytes, and it counts as
  // delivered, once. Another file of that name is another's: the result
  // takes the next name.
  void lostAnswerArrivesOnce_data() {
    QTest::addColumn<bool>("ours");
    QTest::newRow("the same bytes there") << true;
    QTest::newRow("another file of the name") << false;
  }
  void lostAnswerArrivesOnce() {
    QFETCH(bool, ours);
    Outbox box(outbox());
    QString why;
    std::optional<OutboxEntry> entry = box.put(server.address(u"dav"_s), u"Тест – Мария.pdf"_s, pdfOf(u"Мария"_s), why);
    QVERIFY(entry);
    QFile there(QDir(server.folder(u"dav"_s)).filePath(u"Тест – Мария.pdf"_s));
    QVERIFY(there.open(QIODevice::WriteOnly));
    there.write(ours ? pdfOf(u"Мария"_s) : pdfOf(u"Друга Мария"_s));
    there.close();
    OutboxCourier courier(nullptr, outbox());
    Outcomes outcomes(courier);
    courier.sendWaiting();
    QTRY_COMPARE(outcomes.count(), 1);
    QCOMPARE(outcomes.delivered.count(), 1);
    const QStringList expected = ours ? QStringList{u"Тест – Мария.pdf"_s}
                                      : QStringList{u"Тест – Мария (2).pdf"_s, u"Тест – Мария.pdf"_s};
    QCOMPARE(server.filesIn(u"dav"_s), expected);
    QCOMPARE(bytesOf(there.fileName()), ours ? pdfOf(u"Мария"_s) : pdfOf(u"Друга Мария"_s));
    QCOMPARE(courier.waiting(), 0);
  }

  // The server away when the result is handed in: it waits in the
  // outbox, and arrives once the server is back, tried again by the same
  // program or by the next, once.
  void serverAwayThenBack_data() {
    QTest::addColumn<bool>("restart");
    QTest::newRow("the same program, by itself") << false;
    QTest::newRow("the next program") << true;
  }
  void serverAwayThenBack() {
    QFETCH(bool, restart);
    server.stop();
    auto courier = std::make_unique<OutboxCourier>(nullptr, outbox());
    courier->setRetryInterval(300ms);
    auto outcomes = std::make_unique<Outcomes>(*courier);
    QString why;
    courier->handIn(server.address(u"dav"_s), u"Тест – Петър.pdf"_s, pdfOf(u"Петър"_s), why);
    QTRY_COMPARE(outcomes->notDelivered.count(), 1);
    QVERIFY2(outcomes->why().contains(u"не приема връзки"_s), qPrintable(outcomes->why()));
    QCOMPARE(courier->waiting(), 1);
    if (restart) {
      outcomes.reset();
      courier.reset();
      QCOMPARE(Outbox(outbox()).count(), 1);
    }
    QVERIFY(server.start());
    if (restart) {
      courier = std::make_unique<OutboxCourier>(nullptr, outbox());
      outcomes = std::make_unique<Outcomes>(*courier);
      courier->sendWaiting();
    }
    QTRY_COMPARE(outcomes->delivered.count(), 1);
    QCOMPARE(server.filesIn(u"dav"_s), QStringList{u"Тест – Петър.pdf"_s});
    QCOMPARE(courier->waiting(), 0);
    // Nothing is sent again.
    courier->sendWaiting();
    QTest::qWait(500);
    QCOMPARE(outcomes->delivered.count(), 1);
    QCOMPARE(server.filesIn(u"dav"_s), QStringList{u"Тест – Петър.pdf"_s});
  }

  // What a server answers that Apache is not made to, from a small server
  // of the test's own that reads the whole request and gives one answer:
  // each refusal's reason, a redirect not followed (the server it points
  // to never hears of the result or its password), a long answer read no
  // further than needed, and silence, which ends after the time allowed.
  // The event loop turns all the while.
  void cannedAnswers_data() {
    QTest::addColumn<QByteArray>("answer");  // empty: none ever
    QTest::addColumn<QString>("reason");     // empty: delivered
    const QByteArray empty = "Content-Length: 0\r\n\r\n";
    QTest::newRow("403") << "HTTP/1.1 403 Forbidden\r\n" + empty
                         << u"няма право да се пише в папката на сървъра (отговор 403)"_s;
    QTest::newRow("404") << "HTTP/1.1 404 Not Found\r\n" + empty << u"папката на сървъра липсва (отговор 404)"_s;
    QTest::newRow("413") << "HTTP/1.1 413 Content Too Large\r\n" + empty
                         << u"на сървъра няма място за резултата (отговор 413)"_s;
    QTest::newRow("507") << "HTTP/1.1 507 Insufficient Storage\r\n" + empty
                         << u"на сървъра няма място за резултата (отговор 507)"_s;
    QTest::newRow("503") << "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 120\r\n" + empty
                         << u"сървърът е зает (отговор 503)"_s;
    QTest::newRow("401") << "HTTP/1.1 401 Unauthorized\r\n" + empty << u"паролата не е приета (отговор 401)"_s;
    // Only 201, or 204 on a name just seen free, says the server keeps it.
    QTest::newRow("a captive portal's page") << "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n" + empty
                                             << u"сървърът не потвърди, че пази резултата (отговор 200)"_s;
    QTest::newRow("202") << "HTTP/1.1 202 Accepted\r\n" + empty
                         << u"сървърът не потвърди, че пази резултата (отговор 202)"_s;
    QTest::newRow("412 to everything") << "HTTP/1.1 412 Precondition Failed\r\n" + empty
                                       << u"имената „Тест (3).pdf“ и следващите са заети"_s;
    QTest::newRow("an endless body after 500")
        << "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 33554432\r\n\r\n" + QByteArray(8 * 1024 * 1024, 'x')
        << u"сървърът има грешка (отговор 500)"_s;
    QTest::newRow("redirect to another server")
        << "HTTP/1.1 307 Temporary Redirect\r\nLocation: http://127.0.0.1:@OTHER@/dav/x.pdf\r\n" + empty
        << u"сървърът препраща към друг адрес (отговор 307)"_s;
    QTest::newRow("a long answer") << "HTTP/1.1 201 Created\r\nContent-Length: 4194304\r\n\r\n" +
                                          QByteArray(4 * 1024 * 1024, 'x')
                                   << QString();
    QByteArray endlessHead = "HTTP/1.1 201 Created\r\n";
    while (endlessHead.size() < 1024 * 1024) endlessHead += "X-Filler: " + QByteArray(1000, 'x') + "\r\n";
    QTest::newRow("header lines without end") << endlessHead << u"сървърът върна неразбираем отговор"_s;
    QTest::newRow("a header line folded")
        << QByteArray("HTTP/1.1 201 Created\r\nX-A: b\r\n Content-Length: 0\r\n\r\n")
        << u"сървърът върна неразбираем отговор"_s;
    QTest::newRow("no HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\n") << u"сървърът върна неразбираем отговор"_s;
    QTest::newRow("silence") << QByteArray() << u"сървърът не отговори за 1 секунди"_s;
  }
  void cannedAnswers() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, reason);
    QTcpServer canned;
    QTcpServer other;
    QVERIFY(canned.listen(QHostAddress::LocalHost) && other.listen(QHostAddress::LocalHost));
    answer.replace("@OTHER@", QByteArray::number(other.serverPort()));
    answerEveryRequest(canned, answer);
    OutboxCourier courier(nullptr, outbox());
    courier.setTimeout(1s);
    Outcomes outcomes(courier);
    int ticks = 0;
    QTimer ticking;
    connect(&ticking, &QTimer::timeout, &ticking, [&] { ++ticks; });
    ticking.start(50);
    QString why;
    const QString address = u"http://%1:%2@127.0.0.1:%3/dav/"_s.arg(WebDavServer::kUser, u"тайна"_s).arg(canned.serverPort());
    courier.handIn(address, u"Тест.pdf"_s, pdfOf(u"Ана"_s), why);
    QCOMPARE(outcomes.count(), 0);
    QTRY_COMPARE(outcomes.count(), 1);
    // Waiting on silence, the loop went on turning.
    if (answer.isEmpty()) QVERIFY(ticks >= 10);
    QVERIFY2(outcomes.why().contains(reason), qPrintable(outcomes.why()));
    QCOMPARE(outcomes.delivered.count(), reason.isEmpty() ? 1 : 0);
    QVERIFY(!outcomes.why().contains(u"тайна"_s));
    QCOMPARE(courier.waiting(), reason.isEmpty() ? 0 : 1);
    QTest::qWait(100);
    QVERIFY(!other.hasPendingConnections());
  }

  // A server that refuses for good, or asks to wait, is not tried again
  // by the timer: a refused password waits for "Предай отново", a busy
  // server for its Retry-After. A server that takes every name for
  // another's costs a few uploads a try, not hundreds.
  void triesAreBounded_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("firstTry");  // the requests of the first try
    const QByteArray empty = "Content-Length: 0\r\n\r\n";
    QTest::newRow("401") << "HTTP/1.1 401 Unauthorized\r\n" + empty << u"HEAD"_s;
    QTest::newRow("403") << "HTTP/1.1 403 Forbidden\r\n" + empty << u"HEAD"_s;
    QTest::newRow("429 with Retry-After") << "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 3600\r\n" + empty
                                          << u"HEAD"_s;
    QTest::newRow("412 to every name") << "HTTP/1.1 412 Precondition Failed\r\n" + empty
                                       << u"HEAD PUT HEAD PUT HEAD PUT"_s;
  }
  void triesAreBounded() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, firstTry);
    QTcpServer canned;
    QVERIFY(canned.listen(QHostAddress::LocalHost));
    QStringList requests;
    answerEveryRequest(canned, answer, &requests);
    OutboxCourier courier(nullptr, outbox());
    courier.setRetryInterval(100ms);
    Outcomes outcomes(courier);
    QString why;
    courier.handIn(u"http://127.0.0.1:%1/dav/"_s.arg(canned.serverPort()), u"Тест.pdf"_s, pdfOf(u"Ана"_s), why);
    QTRY_COMPARE(outcomes.count(), 1);
    QCOMPARE(requests.join(u' '), firstTry);
    QTest::qWait(600);
    const bool waitsForTheServer = answer.contains("412");
    // The timer's rounds went on only where nothing asked to wait.
    QCOMPARE(outcomes.count() > 1, waitsForTheServer);
    if (waitsForTheServer) return;
    QCOMPARE(requests.join(u' '), firstTry);
    courier.sendWaiting();  // "Предай отново"
    QTRY_COMPARE(outcomes.count(), 2);
    QCOMPARE(courier.waiting(), 1);
  }

  // A folder's listing that a server gets wrong is refused with its
  // reason, never read past its bound or followed out of the folder.
  void hostileListings_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("problem");
    const auto multistatus = [](const QByteArray &body) {
      return "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: " +
             QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };
    QTest::newRow("not XML") << multistatus("<d:multistatus xmlns:d=\"DAV:\"><d:response>") << u"неразбираем"_s;
    QByteArray huge = "<d:multistatus xmlns:d=\"DAV:\">";
    huge += QByteArray(WebDavFolderCopy::kMaxListingBytes, ' ') + "</d:multistatus>";
    QTest::newRow("a listing past its bound") << multistatus(huge) << u"неразбираем"_s;
    QTest::newRow("entities of a DTD")
        << multistatus("<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY e \"" + QByteArray(4000, 'e') +
                       "\">]><d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/dav/&e;&e;&e;&e;.pdf</d:href>"
                       "</d:response></d:multistatus>")
        << u"неразбираем"_s;
    // Sent in chunks, and read whole: nothing in it is a file to fetch.
    QTest::newRow("a listing in chunks")
        << QByteArray("HTTP/1.1 207 Multi-Status\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "10\r\n<d:multistatus x\r\n"
                      "f;ext=1\r\nmlns:d=\"DAV:\"/>\r\n"
                      "0\r\nX-Trailer: 1\r\n\r\n")
        << QString();
    QTest::newRow("a listing in chunks, cut")
        << QByteArray("HTTP/1.1 207 Multi-Status\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n<d:multistatus x\r\nzz\r\n")
        << u"неразбираем"_s;
    QTest::newRow("no WebDAV") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")
                               << u"сървърът не е WebDAV (отговор 200)"_s;
    QTest::newRow("names only out of the folder")
        << multistatus("<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/dav/..%2F..%2F</d:href></d:response>"
                       "<d:response><d:href>/dav/%2E%2E</d:href></d:response></d:multistatus>")
        << QString();
  }
  void hostileListings() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, problem);
    QTcpServer canned;
    QVERIFY(canned.listen(QHostAddress::LocalHost));
    answerEveryRequest(canned, answer);
    WebDavFolderCopy copy(u"http://127.0.0.1:%1/dav/"_s.arg(canned.serverPort()), nullptr);
    QSignalSpy finished(&copy, &WebDavFolderCopy::finished);
    copy.start();
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY2(problem.isEmpty() ? copy.problem().isEmpty() : copy.problem().contains(problem),
             qPrintable(copy.problem()));
    QCOMPARE(QDir(copy.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
  }

  // Two programs of one user sending what waits at the same moment: the
  // result arrives once and is said to have arrived once.
  void twoProgramsOneOutbox() {
    QString why;
    QVERIFY(Outbox(outbox()).put(server.address(u"dav"_s), u"Тест – Вера.pdf"_s, pdfOf(u"Вера"_s), why));
    OutboxCourier first(nullptr, outbox());
    OutboxCourier second(nullptr, outbox());
    Outcomes firstSaid(first);
    Outcomes secondSaid(second);
    first.sendWaiting();
    second.sendWaiting();
    QTRY_COMPARE(firstSaid.count() + secondSaid.count(), 1);
    QTest::qWait(300);
    QCOMPARE(firstSaid.delivered.count() + secondSaid.delivered.count(), 1);
    QCOMPARE(server.filesIn(u"dav"_s), QStringList{u"Тест – Вера.pdf"_s});
    QCOMPARE(Outbox(outbox()).count(), 0);
  }

  // An entry is read again under its lock: the next name another program
  // of the same user gave it while the first result went is followed, not
  // the name the courier listed before it began.
  void entryReadAgainUnderItsLock() {
    QString why;
    QVERIFY(Outbox(outbox()).put(server.address(u"dav"_s), u"Тест – Ана.pdf"_s, pdfOf(u"Ана"_s), why));
    QVERIFY(Outbox(outbox()).put(server.address(u"dav"_s), u"Тест – Боян.pdf"_s, pdfOf(u"Боян"_s), why));
    OutboxCourier courier(nullptr, outbox());
    Outcomes said(courier);
    QString renamed;
    connect(&courier, &OutboxCourier::sending, this, [&](const QString &id) {
      if (!renamed.isEmpty()) return;
      Outbox other(outbox());
      for (OutboxEntry entry : other.entries())
        if (entry.id != id) {
          entry.name = renamed = entry.name.chopped(4) + u" (2).pdf"_s;
          QVERIFY(other.update(entry));
        }
    });
    courier.sendWaiting();
    QTRY_COMPARE(said.delivered.count(), 2);
    QVERIFY2(server.filesIn(u"dav"_s).contains(renamed), qPrintable(server.filesIn(u"dav"_s).join(u", "_s)));
  }

  // A damaged entry is set apart with its reason, and never tried again.
  void damagedEntrySetApart_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<QString>("reason");
    const QByteArray good = "{\"address\":\"http://127.0.0.1:1/dav/\",\"name\":\"Тест.pdf\",\"tried\":false}";
    QTest::newRow("record not JSON") << QByteArray("{\"address\":") << pdfOf(u"а"_s) << u"записът е повреден"_s;
    QTest::newRow("name a path") << QByteArray("{\"address\":\"http://127.0.0.1:1/dav/\",\"name\":\"../x.pdf\"}")
                                 << pdfOf(u"а"_s) << u"записът е повреден"_s;
    QTest::newRow("address no address") << QByteArray("{\"address\":\"/tmp\",\"name\":\"Тест.pdf\"}") << pdfOf(u"а"_s)
                                        << u"записът е повреден"_s;
    QTest::newRow("record too large") << QByteArray(Outbox::kMaxRecordBytes + 1, ' ') << pdfOf(u"а"_s)
                                      << u"твърде голям"_s;
    QTest::newRow("PDF missing") << good << QByteArray() << u"липсва резултатът"_s;
    QTest::newRow("not a PDF") << good << QByteArray("<html>") << u"не е PDF"_s;
  }
  void damagedEntrySetApart() {
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, pdf);
    QFETCH(QString, reason);
    QVERIFY(QDir().mkpath(outbox()));
    const auto write = [&](const QString &name, const QByteArray &bytes) {
      QFile file(QDir(outbox()).filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    write(u"1.json"_s, record);
    if (!pdf.isEmpty()) write(u"1.pdf"_s, pdf);
    OutboxCourier courier(nullptr, outbox());
    Outcomes outcomes(courier);
    courier.sendWaiting();
    QTest::qWait(100);
    QCOMPARE(outcomes.count(), 0);
    QCOMPARE(courier.waiting(), 0);
    QFile why(QDir(Outbox(outbox()).damagedFolder()).filePath(u"1.txt"_s));
    QVERIFY(why.open(QIODevice::ReadOnly));
    QVERIFY2(QString::fromUtf8(why.readAll()).contains(reason), qPrintable(reason));
    QVERIFY(QFile::exists(QDir(Outbox(outbox()).damagedFolder()).filePath(u"1.json"_s)));
  }

  // Thirty learners' programs of one learner's name hand in at the same
  // moment: thirty files on the server, each result whole, none over
  // another. Each name holds its program's run, as the window's names do:
  // a server checks "If-None-Match" and writes in two steps (Apache's
  // mod_dav_fs does), so two programs sending one name in the same moment
  // could both be told it is new.
  void thirtyLearnersAtOnce() {
    constexpr int kLearners = 30;
    const QString go = outboxRoot->filePath(u"go"_s);
    std::vector<std::unique_ptr<QProcess>> learners;
    for (int i = 0; i < kLearners; ++i) {
      learners.push_back(std::make_unique<QProcess>());
      learners.back()->start(QCoreApplication::applicationFilePath(),
                             {u"--hand-in-once"_s, outboxRoot->filePath(u"outbox-%1"_s.arg(i)), server.address(u"dav"_s),
                              QString::number(i), go});
      QVERIFY(learners.back()->waitForStarted());
    }
    QFile(go).open(QIODevice::WriteOnly);
    for (const auto &process : learners) {
      QVERIFY(process->waitForFinished(120000));
      QCOMPARE(process->exitCode(), 0);
    }
    const QStringList files = server.filesIn(u"dav"_s);
    QCOMPARE(files.size(), kLearners);
    QSet<QByteArray> arrived;
    for (const QString &file : files) arrived << bytesOf(QDir(server.folder(u"dav"_s)).filePath(file));
    QSet<QByteArray> sent;
    for (int i = 0; i < kLearners; ++i) sent << pdfOf(QString::number(i));
    QCOMPARE(arrived, sent);
  }

  // The outbox holds no more than its bound, yet always takes a new
  // result: the oldest is set apart, and the learner told where.
  void outboxIsBounded() {
    Outbox box(outbox());
    QString why;
    for (int i = 0; i < Outbox::kMaxEntries; ++i)
      QVERIFY(box.put(u"http://127.0.0.1:1/dav/"_s, u"%1.pdf"_s.arg(i, 3, 10, QChar(u'0')), pdfOf(u"а"_s), why));
    QString notice;
    QVERIFY(box.put(u"http://127.0.0.1:2/dav/"_s, u"нов.pdf"_s, pdfOf(u"а"_s), why, {}, &notice));
    QVERIFY2(notice.contains(QDir::toNativeSeparators(box.damagedFolder())), qPrintable(notice));
    QCOMPARE(box.count(), Outbox::kMaxEntries);
    const QList<OutboxEntry> entries = box.entries();
    QCOMPARE(entries.constLast().name, u"нов.pdf"_s);
    QVERIFY(std::none_of(entries.cbegin(), entries.cend(), [](const OutboxEntry &e) { return e.name == u"000.pdf"_s; }));
  }

  // The damaged folder as a link is not followed: records with their
  // passwords stay in the user's own folder.
  void damagedFolderIsNoLink() {
    Outbox box(outbox());
    QString why;
    QVERIFY(box.put(u"http://u:secret@127.0.0.1:1/dav/"_s, u"a.pdf"_s, pdfOf(u"а"_s), why));
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), box.damagedFolder()));
    box.setApart(box.entries().constFirst().id, u"проба"_s);
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    QVERIFY(!QFileInfo(box.damagedFolder()).isSymLink());
    QCOMPARE(QDir(box.damagedFolder()).entryList({u"*.json"_s}, QDir::Files).size(), 1);
  }
};

// A learner's program in the race: waits for the start signal (the file
// `go`), then hands its result in under a name of its run, and ends once
// it arrived (0) or did not (1).
int handInOnce(const QString &outbox, const QString &address, const QString &learner, const QString &go) {
  QDeadlineTimer deadline(60000);
  while (!QFile::exists(go)) {
    if (deadline.hasExpired()) return 4;
    QThread::msleep(5);
  }
  OutboxCourier courier(nullptr, outbox);
  int status = 2;
  QObject::connect(&courier, &OutboxCourier::delivered, [&] { status = 0; QCoreApplication::quit(); });
  QObject::connect(&courier, &OutboxCourier::notDelivered, [&](const QString &, const QString &why) {
    qWarning("%s", qPrintable(why));
    status = 1;
    QCoreApplication::quit();
  });
  QString why;
  const QString name = u"Тест – ученик – %1.pdf"_s.arg(
      RemoteFileName::tagOf(QUuid::createUuid().toString(QUuid::WithoutBraces), QDateTime::currentDateTime()));
  if (courier.handIn(address, name, pdfOf(learner), why).isEmpty()) return 3;
  QCoreApplication::exec();
  return status;
}

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  if (argc == 6 && qstrcmp(argv[1], "--hand-in-once") == 0)
    return handInOnce(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                      QString::fromLocal8Bit(argv[5]));
  TestWebDavHandIn test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_web_dav_hand_in.moc"
