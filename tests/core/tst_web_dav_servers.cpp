// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "core/handin/outbox_courier.h"
#include "core/classwork/web_dav_folder_copy.h"
#include "fixtures/hand_in_bytes.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using namespace hand_in_bytes;

namespace {

quint16 freePort() {
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// One of the WebDAV servers a school may run, started from its config in
// tests/servers on 127.0.0.1 and a free port, stopped with the object.
class DavServer {
 public:
  explicit DavServer(const QString &kind) : m_port(freePort()) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(u"bash"_s, {QStringLiteral(ZORVA_SOURCE_DIR "/tests/servers/dav_server.sh"), kind, m_root.path(),
                                QString::number(m_port)});
  }
  ~DavServer() {
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) m_process.kill();
    m_process.waitForFinished(5000);
  }
  // Whether it takes connections within a few seconds.
  bool isUp() {
    for (int i = 0; i < 100; ++i) {
      QTcpSocket socket;
      socket.connectToHost(QHostAddress::LocalHost, m_port);
      if (socket.waitForConnected(100)) return true;
      if (m_process.state() == QProcess::NotRunning) break;
      QTest::qWait(100);
    }
    qWarning("%s", m_process.readAll().constData());
    return false;
  }
  QString address() const { return u"http://127.0.0.1:%1/dav/"_s.arg(m_port); }
  QString folder() const { return m_root.filePath(u"dav"_s); }
  QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

 private:
  QTemporaryDir m_root;
  quint16 m_port;
  QProcess m_process;
};

}  // namespace

// The hand-in against every WebDAV server a school may run, each started
// as Debian packages it: a result arrives whole, a second result of the
// same name never replaces the first, a name another file took gives
// " (2)", and the teacher reads them all back. nginx's dav module and
// rclone replace a file although asked not to ("If-None-Match: *"); the
// name looked at first keeps them from it.
class TestWebDavServers : public QObject {
  Q_OBJECT

 private slots:
  void everyServer_data() {
    QTest::addColumn<QString>("kind");
    for (const QString &kind : {u"apache"_s, u"nginx"_s, u"lighttpd"_s, u"rclone"_s, u"sabredav"_s})
      QTest::newRow(qPrintable(kind)) << kind;
  }
  void everyServer() {
    QFETCH(QString, kind);
    DavServer server(kind);
    QVERIFY(server.isUp());
    QTemporaryDir outbox;
    OutboxCourier courier(nullptr, outbox.filePath(u"outbox"_s));
    courier.setTimeout(10s);
    QSignalSpy delivered(&courier, &OutboxCourier::delivered);
    QSignalSpy notDelivered(&courier, &OutboxCourier::notDelivered);
    QFile foreign(QDir(server.folder()).filePath(u"Тест – Боян.pdf"_s));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write(pdfOf(u"чужд"_s));
    foreign.close();

    QString why;
    courier.handIn(server.address(), u"Тест – Ана.pdf"_s, pdfOf(u"Ана"_s), why, {u"Ана"_s});
    courier.handIn(server.address(), u"Тест – Ана.pdf"_s, pdfOf(u"Ана, втори"_s), why, {u"Ана"_s});
    courier.handIn(server.address(), u"Тест – Боян.pdf"_s, pdfOf(u"Боян"_s), why, {u"Боян"_s});
    QTRY_COMPARE_WITH_TIMEOUT(delivered.count() + notDelivered.count(), 3, 30000);
    QVERIFY2(notDelivered.isEmpty(), qPrintable(notDelivered.value(0).value(1).toString()));
    QCOMPARE(server.files(), (QStringList{u"Тест – Ана (2).pdf"_s, u"Тест – Ана.pdf"_s, u"Тест – Боян (2).pdf"_s,
                                          u"Тест – Боян.pdf"_s}));
    const QDir dav(server.folder());
    // Which of Ана's two took the name first is the order of the tries;
    // neither replaced the other.
    QCOMPARE(QSet<QByteArray>({bytesOf(dav.filePath(u"Тест – Ана.pdf"_s)), bytesOf(dav.filePath(u"Тест – Ана (2).pdf"_s))}),
             QSet<QByteArray>({pdfOf(u"Ана"_s), pdfOf(u"Ана, втори"_s)}));
    QCOMPARE(bytesOf(dav.filePath(u"Тест – Боян.pdf"_s)), pdfOf(u"чужд"_s));
    QCOMPARE(bytesOf(dav.filePath(u"Тест – Боян (2).pdf"_s)), pdfOf(u"Боян"_s));

    // The teacher's read: the folder listed and every result fetched.
    WebDavFolderCopy copy(server.address(), nullptr);
    QSignalSpy finished(&copy, &WebDavFolderCopy::finished);
    copy.start();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !copy.problem().isEmpty(), 30000);
    QVERIFY2(copy.problem().isEmpty(), qPrintable(copy.problem()));
    QVERIFY(!copy.isIncomplete());
    QCOMPARE(QDir(copy.folder()).entryList({u"*.pdf"_s}, QDir::Files).size(), 4);
  }
};

QTEST_GUILESS_MAIN(TestWebDavServers)
#include "tst_web_dav_servers.moc"
