// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

#include "core/handin/web_dav_answer.h"

class HandInAddress;
class QNetworkAccessManager;
class QNetworkReply;

// One result sent to a WebDAV folder: a PUT under its name that never
// replaces a file there ("If-None-Match: *"). The password goes in the
// request's own header and nowhere else: the address asked for carries no
// credentials, redirects are not followed, and TLS errors end the try.
// Only the status of the answer counts; its body is read and dropped, and
// a server that keeps sending is cut off.
class WebDavUpload : public QObject {
  Q_OBJECT

 public:
  // Starts at once. No progress for `timeout` ends the try.
  WebDavUpload(QNetworkAccessManager &network, const HandInAddress &address, const QString &name,
               const QByteArray &bytes, std::chrono::milliseconds timeout, QObject *parent);
  ~WebDavUpload() override;

  static constexpr qint64 kMaxAnswerBytes = 64 * 1024;

 signals:
  // Once, when the server answered or the try ended.
  void finished(const WebDavAnswer &answer);

 private:
  void dropAnswerBytes();
  void end();

  QPointer<QNetworkReply> m_reply;
  QTimer m_timer;
  std::chrono::milliseconds m_timeout;
  qint64 m_answerBytes = 0;
  bool m_timedOut = false;
};
