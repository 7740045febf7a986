// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>

#include "core/handin/outbox.h"
#include "core/handin/web_dav_answer.h"

class QNetworkAccessManager;
class WebDavUpload;

// Takes results to their WebDAV folders by way of the outbox: each is
// written there before its first try and leaves it once the server has
// it. The window never waits: every try runs on the event loop, one at a
// time, and says how it ended by a signal. What did not arrive is tried
// again every 30 seconds while something waits, on sendWaiting(), and by
// the next program that starts one.
//
// Each result arrives once. It keeps its name for every try and is never
// sent over a file of that name: a name taken at the first try is the
// name of another result, and the result takes the next (" (2)"); taken
// at a later try, it is this result, which a try whose answer was lost
// left there. Two programs of one user never send the same result at
// once: a lock file beside it says who is sending.
class OutboxCourier : public QObject {
  Q_OBJECT

 public:
  explicit OutboxCourier(QObject *parent, const QString &outboxFolder = Outbox::standardFolder());
  ~OutboxCourier() override;

  // Puts `pdf` in the outbox under its name on the server and starts its
  // way; the id of its entry, or empty and `why` said when the outbox
  // cannot take it.
  QString handIn(const QString &address, const QString &name, const QByteArray &pdf, QString &why);
  // Every result waiting, tried again now.
  void sendWaiting();
  int waiting() const { return m_outbox.count(); }
  const Outbox &outbox() const { return m_outbox; }

  // How long a server may stay silent; 30 seconds unless a test says less.
  void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
  void setRetryInterval(std::chrono::milliseconds interval) { m_retry.setInterval(interval); }

  static constexpr std::chrono::seconds kTimeout{30};
  static constexpr std::chrono::seconds kRetryInterval{30};

 signals:
  // A try of the entry `id` to `server` starts.
  void sending(const QString &id, const QString &server);
  // It arrived: `where` is the file's address, without password.
  void delivered(const QString &id, const QString &where);
  // It did not: why, and where the result waits, in Bulgarian.
  void notDelivered(const QString &id, const QString &why);
  // How many results wait now.
  void waitingChanged(int count);

 private:
  void sendNext();
  void send(const OutboxEntry &entry, const QByteArray &pdf);
  void answered(const OutboxEntry &entry, bool triedBefore, const WebDavAnswer &answer);
  void finishEntry();

  Outbox m_outbox;
  QNetworkAccessManager *m_network;
  QTimer m_retry;
  std::chrono::milliseconds m_timeout = kTimeout;
  // The round of tries under way: ids left to try, and the one in flight
  // with the lock that keeps other programs off it.
  QList<OutboxEntry> m_round;
  bool m_roundAgain = false;
  QPointer<WebDavUpload> m_upload;
  std::unique_ptr<QLockFile> m_lock;
};
