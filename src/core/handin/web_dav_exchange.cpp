// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/web_dav_exchange.h"

#include <QNetworkProxyFactory>
#include <QSslConfiguration>
#include <QSslSocket>
#include <algorithm>
#include <utility>

#include "core/storage/hand_in_log.h"

namespace {

// A chunk's size line is a few hex digits and maybe an extension.
constexpr qsizetype kMaxChunkLine = 1024;

QNetworkReply::NetworkError networkErrorOf(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
      return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::HostNotFoundError:
      return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::RemoteHostClosedError:
      return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInvalidUserDataError:
    case QAbstractSocket::SslInternalError:
      return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
      return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
      return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyNotFoundError:
      return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
      return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
      return QNetworkReply::ProxyAuthenticationRequiredError;
    default:
      return QNetworkReply::UnknownNetworkError;
  }
}

// The proxy the system names for the address; none when it names none.
QNetworkProxy proxyFor(const QUrl &url) {
  const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
  const QNetworkProxy proxy = proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
  const bool usable = proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy ||
                      proxy.type() == QNetworkProxy::Socks5Proxy;
  return usable ? proxy : QNetworkProxy(QNetworkProxy::NoProxy);
}

// The Host header: the port only where it is not the scheme's own.
QByteArray hostOf(const QUrl &url) {
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = '[' + host + ']';
  const int port = url.port();
  const int standard = url.scheme() == QLatin1String("https") ? 443 : 80;
  if (port != -1 && port != standard) host += ':' + QByteArray::number(port);
  return host;
}

}  // namespace

WebDavExchange::WebDavExchange(const WebDavRequest &request, std::chrono::milliseconds deadline, qint64 keepBytes,
                               QObject *parent, std::unique_ptr<QTcpSocket> connection)
    : QObject(parent), m_request(request), m_keepBytes(keepBytes) {
  m_deadline.setSingleShot(true);
  m_deadline.setInterval(deadline);
  connect(&m_deadline, &QTimer::timeout, this, [this] {
    m_outcome.timedOut = true;
    fail(QNetworkReply::TimeoutError);
  });
  m_deadline.start();
  if (!connection || connection->state() != QAbstractSocket::ConnectedState || connection->bytesAvailable() > 0) {
    // This may run inside the connection's own signal, by the exchange
    // before: it goes once the signal is done.
    if (connection) connection.release()->deleteLater();
    connectSocket();
    return;
  }
  m_reused = true;
  m_socket = std::move(connection);
  route();
  watchSocket();
  m_socket->write(requestBytes());
}

std::unique_ptr<QTcpSocket> WebDavExchange::takeConnection() { return m_keptOpen ? std::move(m_socket) : nullptr; }

WebDavExchange::~WebDavExchange() {
  if (!m_socket) return;
  m_socket->disconnect(this);
  m_socket->abort();
}

void WebDavExchange::connectSocket() {
  const QUrl &url = m_request.url;
  const bool tls = url.scheme() == QLatin1String("https");
  const quint16 port = quint16(url.port(tls ? 443 : 80));
  if (tls) {
    auto *socket = new QSslSocket;
    if (!m_request.authorities.isEmpty()) {
      // The school's own authority is trusted beside the system's, never
      // in place of checking the server. Naming any turns off Qt's loading
      // of the system's when needed, so they are named too.
      QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
      configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + configuration.caCertificates() +
                                      m_request.authorities);
      socket->setSslConfiguration(configuration);
    }
    m_socket.reset(socket);
    connect(socket, &QSslSocket::encrypted, this, [this] { m_socket->write(requestBytes()); });
  } else {
    m_socket = std::make_unique<QTcpSocket>();
  }
  connect(m_socket.get(), &QTcpSocket::connected, this, [this, tls] {
    // The request goes in one piece, its body with its head, and is not
    // held back waiting for an acknowledgement.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (!tls) m_socket->write(requestBytes());
  });
  const QNetworkProxy proxy = route();
  m_socket->setProxy(m_throughProxy ? QNetworkProxy(QNetworkProxy::NoProxy) : proxy);
  // Qt stops reading the socket while this much waits to be taken.
  m_socket->setReadBufferSize(kReadBuffer);
  watchSocket();
  const QString host = url.host();
  if (m_throughProxy)
    m_socket->connectToHost(proxy.hostName(), proxy.port());
  else if (tls)
    static_cast<QSslSocket *>(m_socket.get())->connectToHostEncrypted(host, port);
  else
    m_socket->connectToHost(host, port);
}

// Plain http goes to a web proxy as a request for the whole address;
// everything else through the proxy's tunnel, or straight.
QNetworkProxy WebDavExchange::route() {
  QNetworkProxy proxy = proxyFor(m_request.url);
  m_throughProxy = m_request.url.scheme() != QLatin1String("https") && proxy.type() != QNetworkProxy::Socks5Proxy &&
                   proxy.type() != QNetworkProxy::NoProxy;
  if (proxy.type() == QNetworkProxy::HttpCachingProxy) proxy.setType(QNetworkProxy::HttpProxy);
  if (m_throughProxy && !proxy.user().isEmpty())
    m_proxyAuthorization = "Basic " + (proxy.user() + u':' + proxy.password()).toUtf8().toBase64();
  return proxy;
}

void WebDavExchange::watchSocket() {
  connect(m_socket.get(), &QTcpSocket::readyRead, this, &WebDavExchange::read);
  connect(m_socket.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    if (retriedAfresh()) return;
    if (error == QAbstractSocket::RemoteHostClosedError) return closed();
    fail(networkErrorOf(error));
  });
}

// A kept connection the server closed before it answered a byte: the
// request goes again on a new one, once.
bool WebDavExchange::retriedAfresh() {
  if (!m_reused || m_outcome.status != 0 || m_headBytes > 0 || !m_pending.isEmpty() || m_socket->bytesAvailable() > 0)
    return false;
  m_reused = false;
  m_socket->disconnect(this);
  m_socket->abort();
  // Inside the socket's own signal: it goes once the signal is done.
  m_socket.release()->deleteLater();
  connectSocket();
  return true;
}

QByteArray WebDavExchange::requestBytes() const {
  const QUrl &url = m_request.url;
  QByteArray target = m_throughProxy ? url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment)
                                     : url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  if (target.isEmpty()) target = "/";
  QByteArray bytes = m_request.method + ' ' + target + " HTTP/1.1\r\nHost: " + hostOf(url) +
                     "\r\nUser-Agent: Zorva\r\n" + (m_request.keepOpen ? "" : "Connection: close\r\n");
  if (!m_request.body.isEmpty() || m_request.method == "PUT")
    bytes += "Content-Length: " + QByteArray::number(m_request.body.size()) + "\r\n";
  if (!m_proxyAuthorization.isEmpty()) bytes += "Proxy-Authorization: " + m_proxyAuthorization + "\r\n";
  for (const auto &[name, value] : m_request.headers) bytes += name + ": " + value + "\r\n";
  return bytes + "\r\n" + m_request.body;
}

// A bounded piece at a time, each taken before the next is read.
void WebDavExchange::read() {
  while (m_stage != Stage::Ended && m_socket->bytesAvailable() > 0) {
    m_pending += m_socket->read(kReadBuffer);
    if (!consume()) return;
  }
}

// Takes what is pending as far as it goes; false once the exchange ended.
bool WebDavExchange::consume() {
  for (;;) {
    switch (m_stage) {
      case Stage::Head:
        if (!readHead()) return m_stage != Stage::Ended;
        break;
      case Stage::Length:
        return readBody(Stage::Ended) && m_stage != Stage::Ended;
      case Stage::UntilClose:
        return keep(std::exchange(m_pending, {}));
      case Stage::ChunkSize:
        if (!readChunkSize()) return m_stage != Stage::Ended;
        break;
      case Stage::ChunkData:
        if (!readBody(Stage::ChunkEnd) || m_stage == Stage::ChunkData) return m_stage != Stage::Ended;
        break;
      case Stage::ChunkEnd: {
        QByteArray line;
        if (!takeLine(line)) return m_stage != Stage::Ended;
        if (!line.isEmpty()) return fail(QNetworkReply::ProtocolFailure), false;
        m_stage = Stage::ChunkSize;
        break;
      }
      case Stage::Trailer: {
        QByteArray line;
        if (!takeLine(line)) return m_stage != Stage::Ended;
        m_headBytes += line.size();
        if (m_headBytes > kMaxHeadBytes) return fail(QNetworkReply::ProtocolFailure), false;
        if (line.isEmpty()) return finish(), false;
        break;
      }
      case Stage::Ended:
        return false;
    }
  }
}

// One line, its end taken off; false while it has not come whole.
bool WebDavExchange::takeLine(QByteArray &line) {
  const qsizetype end = m_pending.indexOf('\n');
  if (end < 0) {
    if (m_pending.size() > kMaxChunkLine) fail(QNetworkReply::ProtocolFailure);
    return false;
  }
  line = m_pending.left(end);
  if (line.endsWith('\r')) line.chop(1);
  m_pending.remove(0, end + 1);
  return true;
}

// The status line and header lines, up to the empty line; an interim
// (1xx) head is passed over. False while the head has not come whole.
bool WebDavExchange::readHead() {
  qsizetype end = m_pending.indexOf("\r\n\r\n");
  qsizetype after = end + 4;
  if (const qsizetype bare = m_pending.indexOf("\n\n"); bare >= 0 && (end < 0 || bare < end)) {
    end = bare;
    after = bare + 2;
  }
  if (end < 0 ? m_headBytes + m_pending.size() > kMaxHeadBytes : m_headBytes + end > kMaxHeadBytes) {
    fail(QNetworkReply::ProtocolFailure);
    return false;
  }
  if (end < 0) return false;
  m_headBytes += end;
  const QList<QByteArray> lines = m_pending.left(end).split('\n');
  m_pending.remove(0, after);
  const QList<QByteArray> status = lines.first().trimmed().split(' ');
  bool isNumber = false;
  m_outcome.status = status.value(1).toInt(&isNumber);
  if (!status.first().startsWith("HTTP/1.") || !isNumber || m_outcome.status < 100 || m_outcome.status > 599) {
    m_outcome.status = 0;
    fail(QNetworkReply::ProtocolFailure);
    return false;
  }
  if (m_outcome.status < 200) return true;
  m_serverCloses = !status.first().startsWith("HTTP/1.1");
  qint64 length = -1;
  QByteArray codings;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // A line folded onto the one before, or a name with blanks, is read
    // differently by different programs: no answer of such a server is
    // taken.
    const qsizetype colon = lines[i].indexOf(':');
    const QByteArray name = lines[i].left(colon).toLower();
    if (colon <= 0 || name.contains(' ') || name.contains('\t')) return fail(QNetworkReply::ProtocolFailure), false;
    const QByteArray value = lines[i].mid(colon + 1).trimmed();
    if (name == "content-length") {
      const qint64 given = value.toLongLong(&isNumber);
      if (!isNumber || given < 0 || (length >= 0 && given != length))
        return fail(QNetworkReply::ProtocolFailure), false;
      length = given;
    } else if (name == "transfer-encoding") {
      codings += ',' + value.toLower();
    } else if (name == "retry-after") {
      m_outcome.retryAfter = value.left(64);
    } else if (name == "content-type") {
      m_outcome.contentType = value.left(128).toLower();
    } else if (name == "connection") {
      m_serverCloses = value.toLower().contains("close");
    }
  }
  // A body in chunks ends with its last chunk; in any other coding, with
  // the connection; the length is passed over beside a coding.
  const bool chunked = codings.split(',').constLast().trimmed() == "chunked";
  if (!codings.isEmpty()) {
    m_serverCloses = m_serverCloses || !chunked;
    length = -1;
  }
  if (m_request.method == "HEAD" || m_outcome.status == 204 || m_outcome.status == 304 || (!chunked && length == 0)) {
    finish();
    return false;
  }
  m_remaining = length;
  m_stage = chunked ? Stage::ChunkSize : length > 0 ? Stage::Length : Stage::UntilClose;
  return true;
}

bool WebDavExchange::readChunkSize() {
  QByteArray line;
  if (!takeLine(line)) return false;
  bool isNumber = false;
  if (const qsizetype extension = line.indexOf(';'); extension >= 0) line.truncate(extension);
  m_remaining = line.trimmed().toLongLong(&isNumber, 16);
  if (!isNumber || m_remaining < 0) return fail(QNetworkReply::ProtocolFailure), false;
  m_stage = m_remaining == 0 ? Stage::Trailer : Stage::ChunkData;
  return true;
}

// Takes the body's (or the chunk's) bytes that are pending; `next` once
// they are all in.
bool WebDavExchange::readBody(Stage next) {
  const qsizetype take = qsizetype(std::min<qint64>(m_remaining, m_pending.size()));
  const bool kept = keep(m_pending.left(take));
  m_pending.remove(0, take);
  m_remaining -= take;
  if (!kept) return false;
  if (m_remaining > 0) return true;
  if (next == Stage::Ended) {
    finish();
    return false;
  }
  m_stage = next;
  return true;
}

// What is past the bytes kept ends the answer: a server that keeps
// sending gets no further.
bool WebDavExchange::keep(const QByteArray &bytes) {
  const qint64 room = m_keepBytes - m_outcome.body.size();
  m_outcome.body += bytes.left(qsizetype(std::max<qint64>(room, 0)));
  if (bytes.size() <= room) return true;
  m_outcome.cut = true;
  finish();
  return false;
}

// The server closed: the end of a body that runs until then, else an
// answer cut short.
void WebDavExchange::closed() {
  read();
  if (m_stage == Stage::Ended) return;
  if (m_stage == Stage::UntilClose) return finish();
  fail(QNetworkReply::RemoteHostClosedError);
}

void WebDavExchange::fail(QNetworkReply::NetworkError error) {
  if (m_stage == Stage::Ended) return;
  m_outcome.error = error;
  finish();
}

void WebDavExchange::finish() {
  m_keptOpen = m_request.keepOpen && m_outcome.error == QNetworkReply::NoError && !m_outcome.cut && !m_serverCloses &&
               m_stage != Stage::UntilClose && m_pending.isEmpty() &&
               m_socket->state() == QAbstractSocket::ConnectedState;
  m_stage = Stage::Ended;
  m_deadline.stop();
  m_socket->disconnect(this);
  if (!m_keptOpen) m_socket->abort();
  // The system's words stay in the maintainer's log; the address there has
  // no password, as the request's never has.
  qCDebug(handInLog) << m_request.method << m_request.url.toDisplayString() << "status" << m_outcome.status << "error"
                     << m_outcome.error << m_socket->errorString();
  // Said from the event loop, never from within the call that started the
  // exchange (a connection refused at once ends it there), before anyone
  // listens.
  QMetaObject::invokeMethod(
      this, [this] { emit finished(m_outcome); }, Qt::QueuedConnection);
}
