// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <memory>

#include "core/handin/outbox.h"
#include "core/handin/outbox_lock.h"
#include "core/handin/web_dav_answer.h"

class WebDavDelivery;

// Takes results to their WebDAV folders by way of the outbox: each is
// written there before its first try and leaves it once the server has
// it, proved (WebDavDelivery). The window never waits: every try runs on
// the event loop, one at a time, and says how it ended by a signal.
//
// What did not arrive is tried again every 30 seconds while something
// waits, on sendWaiting(), and by the next program that starts; never
// sooner than the server asked (429, 503 and Retry-After), and less often
// the longer a server stays away. A result refused for its password or
// right (401, 403) waits for "Предай отново" or the next start: a wrong
// password tried by a whole lab every 30 seconds would lock the school out
// of its cloud. Two programs of one user never send the same result at
// once: a lock file beside it says who is sending; a lock that cannot be
// written is said, and the result goes all the same.
class OutboxCourier : public QObject {
  Q_OBJECT

 public:
  explicit OutboxCourier(QObject *parent, const QString &outboxFolder = Outbox::standardFolder());
  ~OutboxCourier() override;

  // Puts `pdf` in the outbox under its name on the server and starts its
  // way; the id of its entry, or empty and `why` said when the outbox
  // cannot take it. `sender` goes with it to the server.
  QString handIn(const QString &address, const QString &name, const QByteArray &pdf, QString &why,
                 const HandInSender &sender = {});
  // Every result waiting, tried again now, those refused for the
  // password or right too.
  void sendWaiting();
  int waiting() const { return m_outbox.count(); }
  const Outbox &outbox() const { return m_outbox; }

  // How long a server may take to answer; 30 seconds unless a test says less.
  void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
  void setRetryInterval(std::chrono::milliseconds interval) { m_retry.setInterval(interval); }

  static constexpr std::chrono::seconds kTimeout{30};
  static constexpr std::chrono::seconds kRetryInterval{30};
  // A server away is tried less often, up to this.
  static constexpr std::chrono::minutes kLongestWait{10};

 signals:
  // A try of the entry `id` to `server` starts.
  void sending(const QString &id, const QString &server);
  // It arrived: `where` is the file's address, without password.
  void delivered(const QString &id, const QString &where);
  // It did not: why, and where the result waits, in Bulgarian.
  void notDelivered(const QString &id, const QString &why);
  // Something the learner should know that stops nothing: a lock not
  // written, an old result set apart to make room.
  void noticed(const QString &notice);
  // How many results wait now.
  void waitingChanged(int count);

 private:
  void sendRound(bool asked);
  void sendNext();
  bool lock(const QString &id);
  void send(const OutboxEntry &entry, const QByteArray &pdf);
  void answered(const OutboxEntry &entry, const WebDavAnswer &answer);
  void holdBack(const OutboxEntry &entry, const WebDavAnswer &answer);
  bool isDue(const QString &id) const;
  void finishEntry();

  Outbox m_outbox;
  QTimer m_retry;
  std::chrono::milliseconds m_timeout = kTimeout;
  // The round of tries under way: ids left to try, and the one in flight
  // with the lock that keeps other programs off it.
  QList<OutboxEntry> m_round;
  bool m_roundAgain = false;
  QPointer<WebDavDelivery> m_delivery;
  std::unique_ptr<OutboxLock> m_lock;
  // Entries not tried again before a time, and those held until asked,
  // by id; this program's alone, so the next start tries them once.
  QHash<QString, QDateTime> m_notBefore;
  QHash<QString, int> m_failures;
  QSet<QString> m_held;
};
