// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

// One request to a WebDAV server, bounded whatever the server sends: an
// overall deadline from the start, not restarted by a trickle of bytes;
// the answer's body kept up to `keepBytes` and the rest of it cut off;
// Qt's own buffer held small, so that an endless answer costs no memory;
// nothing read once it ended.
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

  // Takes `reply` over; the deadline runs from now.
  WebDavExchange(QNetworkReply *reply, std::chrono::milliseconds deadline, qint64 keepBytes, QObject *parent);
  ~WebDavExchange() override;

  static constexpr qint64 kReadBuffer = 64 * 1024;

 signals:
  void finished(const WebDavExchange::Outcome &outcome);

 private:
  void read();
  void end();

  QPointer<QNetworkReply> m_reply;
  QTimer m_deadline;
  qint64 m_keepBytes;
  Outcome m_outcome;
};
