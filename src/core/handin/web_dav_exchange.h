// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <memory>

#include "core/handin/web_dav_request.h"

// One HTTP/1.1 exchange with a WebDAV server, bounded whatever the server
// sends: an overall deadline from the start, not restarted by a trickle
// of bytes; the answer's head (status line and header lines) kept to
// kMaxHeadBytes; its body kept up to `keepBytes` and the rest of it cut
// off; the socket read a bounded piece at a time. Our own client rather
// than Qt's: Qt's reads header lines without any bound, and sends a
// body apart from its head, which costs a delayed acknowledgement.
// The connection is closed after the one answer, unless the request asks
// to keep it for the next, which may take it over.
class WebDavExchange : public QObject {
  Q_OBJECT

 public:
  struct Outcome {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool timedOut = false;
    // The body, up to the bytes kept, and whether there was more.
    QByteArray body;
    bool cut = false;
    // The server's Retry-After and Content-Type, as it wrote them.
    QByteArray retryAfter;
    QByteArray contentType;
  };

  // Starts at once; the deadline runs from now. `connection`, an earlier
  // exchange's with the same server, is used when it is still open; when
  // the server closed it before any answer, a new one is made.
  WebDavExchange(const WebDavRequest &request, std::chrono::milliseconds deadline, qint64 keepBytes, QObject *parent,
                 std::unique_ptr<QTcpSocket> connection = {});
  ~WebDavExchange() override;

  // Once finished: the connection, still open, when the request asked to
  // keep it and the answer ended where it said; else none.
  std::unique_ptr<QTcpSocket> takeConnection();

  static constexpr qint64 kReadBuffer = 64 * 1024;
  static constexpr qint64 kMaxHeadBytes = 64 * 1024;

 signals:
  // Once, from the event loop; the exchange may be deleted (later) from
  // here.
  void finished(const WebDavExchange::Outcome &outcome);

 private:
  enum class Stage { Head, Length, UntilClose, ChunkSize, ChunkData, ChunkEnd, Trailer, Ended };

  void connectSocket();
  QNetworkProxy route();
  void watchSocket();
  bool retriedAfresh();
  QByteArray requestBytes() const;
  void read();
  bool consume();
  bool readHead();
  bool readChunkSize();
  bool readBody(Stage next);
  bool keep(const QByteArray &bytes);
  bool takeLine(QByteArray &line);
  void closed();
  void fail(QNetworkReply::NetworkError error);
  void finish();

  WebDavRequest m_request;
  bool m_throughProxy = false;  // plain http to a proxy, which takes the whole address
  QByteArray m_proxyAuthorization;
  std::unique_ptr<QTcpSocket> m_socket;
  bool m_reused = false;        // on an earlier exchange's connection
  bool m_serverCloses = false;  // the answer said it closes the connection
  bool m_keptOpen = false;
  QTimer m_deadline;
  qint64 m_keepBytes;
  Stage m_stage = Stage::Head;
  QByteArray m_pending;    // read and not yet taken
  qint64 m_headBytes = 0;  // of heads and trailers so far
  qint64 m_remaining = 0;  // of the body or of the chunk
  Outcome m_outcome;
};
