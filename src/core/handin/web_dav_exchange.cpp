// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/web_dav_exchange.h"

#include "core/storage/hand_in_log.h"

WebDavExchange::WebDavExchange(QNetworkReply *reply, std::chrono::milliseconds deadline, qint64 keepBytes,
                               QObject *parent)
    : QObject(parent), m_reply(reply), m_keepBytes(keepBytes) {
  // Qt stops reading the socket while this much waits to be taken.
  m_reply->setReadBufferSize(kReadBuffer);
  m_deadline.setSingleShot(true);
  m_deadline.setInterval(deadline);
  connect(&m_deadline, &QTimer::timeout, this, [this] {
    m_outcome.timedOut = true;
    if (m_reply) m_reply->abort();
  });
  connect(m_reply, &QNetworkReply::readyRead, this, &WebDavExchange::read);
  connect(m_reply, &QNetworkReply::finished, this, &WebDavExchange::end);
  m_deadline.start();
}

WebDavExchange::~WebDavExchange() {
  if (!m_reply) return;
  m_reply->disconnect(this);
  m_reply->abort();
  m_reply->deleteLater();
}

// What is past the bytes kept is dropped, and the answer cut off once
// it passes them: a server that keeps sending gets no further.
void WebDavExchange::read() {
  const qint64 room = m_keepBytes - m_outcome.body.size();
  if (room > 0) m_outcome.body += m_reply->read(room);
  if (m_reply->bytesAvailable() > 0) {
    m_outcome.cut = true;
    m_reply->abort();
  }
}

void WebDavExchange::end() {
  m_deadline.stop();
  QNetworkReply *reply = m_reply;
  m_reply = nullptr;
  reply->disconnect(this);
  m_outcome.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  m_outcome.error = m_outcome.cut ? QNetworkReply::NoError : reply->error();
  m_outcome.retryAfter = reply->rawHeader("Retry-After").left(64);
  m_outcome.contentType = reply->rawHeader("Content-Type").left(128).toLower();
  // The system's words stay in the maintainer's log; the address there has
  // no password, as the request's never has.
  qCDebug(handInLog) << reply->operation() << reply->url().toDisplayString() << "status" << m_outcome.status << "error"
                     << reply->error() << reply->errorString();
  reply->deleteLater();
  emit finished(m_outcome);
}
