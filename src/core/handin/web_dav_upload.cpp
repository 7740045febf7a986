// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/web_dav_upload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "core/handin/web_dav_request.h"
#include "core/results/hand_in_log.h"
#include "core/vocabulary/hand_in_address.h"

using namespace Qt::Literals::StringLiterals;

WebDavUpload::WebDavUpload(QNetworkAccessManager &network, const HandInAddress &address, const QString &name,
                           const QByteArray &bytes, std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent), m_timeout(timeout) {
  QNetworkRequest request = WebDavRequest::to(address.fileUrl(name), address);
  request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/pdf"_s);
  request.setRawHeader("If-None-Match", "*");
  m_reply = network.put(request, bytes);
  m_timer.setSingleShot(true);
  m_timer.setInterval(m_timeout);
  connect(&m_timer, &QTimer::timeout, this, [this] {
    m_timedOut = true;
    if (m_reply) m_reply->abort();
  });
  // Waiting is counted from the last sign of life: a large result on a
  // slow line keeps going as long as bytes move.
  connect(m_reply, &QNetworkReply::uploadProgress, &m_timer, qOverload<>(&QTimer::start));
  connect(m_reply, &QNetworkReply::readyRead, this, &WebDavUpload::dropAnswerBytes);
  connect(m_reply, &QNetworkReply::finished, this, &WebDavUpload::end);
  m_timer.start();
}

WebDavUpload::~WebDavUpload() {
  if (m_reply) {
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
  }
}

void WebDavUpload::dropAnswerBytes() {
  m_timer.start();
  m_answerBytes += m_reply->skip(m_reply->bytesAvailable());
  if (m_answerBytes > kMaxAnswerBytes) m_reply->abort();
}

void WebDavUpload::end() {
  m_timer.stop();
  const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = m_reply->error();
  // The system's words stay in the maintainer's log; the address there has
  // no password, as the request's never has.
  qCDebug(handInLog) << "PUT" << m_reply->url().toDisplayString() << "status" << status << "error" << error
                     << m_reply->errorString();
  m_reply->deleteLater();
  m_reply = nullptr;
  emit finished(WebDavAnswer::of(status, error, m_timedOut,
                                 int(std::chrono::duration_cast<std::chrono::seconds>(m_timeout).count())));
}
