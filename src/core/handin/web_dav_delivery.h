// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

#include "core/handin/outbox_entry.h"
#include "core/handin/web_dav_answer.h"
#include "core/handin/web_dav_exchange.h"
#include "core/model/hand_in_address.h"

// One try to deliver one result to a WebDAV folder under a name that was
// free, on every kind of server: some replace a file although asked not
// to ("If-None-Match: *"), some lie. Delivered is proved:
//   - the name is looked at first (HEAD): free, the result is sent with
//     "If-None-Match: *", and 201, or 204 on the name just seen free,
//     delivers it; 200, 202 or any other answer does not;
//   - a name that is taken holds this very result when a try whose answer
//     was lost left it there: it is fetched and compared byte for byte;
//     else the next name (" (2)") is tried, a few in one try at most;
//   - a server that will not be looked at (an upload-only share link) is
//     sent the result with "If-None-Match: *" alone, and only 201 counts.
// Every request is bounded (WebDavExchange).
class WebDavDelivery : public QObject {
  Q_OBJECT

 public:
  // Starts at once. The sender's nickname goes as X-NC-Nickname, which a
  // cloud's file-request share asks of an upload; other servers pass it
  // over.
  WebDavDelivery(const HandInAddress &address, const QString &name, const QByteArray &bytes, const HandInSender &sender,
                 std::chrono::milliseconds timeout, QObject *parent);

  // Names tried in one try before it waits for the next.
  static constexpr int kMaxNamesPerTry = 3;

 signals:
  // The result goes on under `name` from now on: the courier records it.
  void renamed(const QString &name);
  // Once: delivered under `name`, or why not.
  void finished(const WebDavAnswer &answer, const QString &name);

 private:
  void look();
  void looked(const WebDavExchange::Outcome &outcome);
  void put(bool seenFree);
  void compare();
  void nextName();
  void finish(const WebDavAnswer &answer);
  WebDavRequest request(const QByteArray &method) const;
  void exchange(const WebDavRequest &request, std::chrono::milliseconds deadline, qint64 keepBytes,
                const std::function<void(const WebDavExchange::Outcome &)> &then);
  WebDavAnswer answerOf(const WebDavExchange::Outcome &outcome, bool seenFree) const;
  std::chrono::milliseconds putDeadline() const;

  const HandInAddress m_address;
  QString m_name;
  const QByteArray m_bytes;
  const QString m_nickname;
  const QList<QSslCertificate> m_authorities;
  const std::chrono::milliseconds m_timeout;
  int m_names = 1;
  QPointer<WebDavExchange> m_exchange;
  std::unique_ptr<QTcpSocket> m_connection;  // kept open by the last exchange
};
