// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/outbox_courier.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkProxyFactory>

#include "core/handin/remote_file_name.h"
#include "core/handin/web_dav_delivery.h"
#include "core/model/hand_in_address.h"
#include "core/storage/hand_in_log.h"

using namespace Qt::Literals::StringLiterals;

OutboxCourier::OutboxCourier(QObject *parent, const QString &outboxFolder) : QObject(parent), m_outbox(outboxFolder) {
  // The school's proxy, as the system sets it.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  m_retry.setInterval(kRetryInterval);
  connect(&m_retry, &QTimer::timeout, this, [this] { sendRound(false); });
}

OutboxCourier::~OutboxCourier() { delete m_delivery; }

QString OutboxCourier::handIn(const QString &address, const QString &name, const QByteArray &pdf, QString &why,
                              const HandInSender &sender) {
  QString notice;
  const std::optional<OutboxEntry> entry = m_outbox.put(address, name, pdf, why, sender, &notice);
  if (!notice.isEmpty()) emit noticed(notice);
  if (!entry) return {};
  emit waitingChanged(m_outbox.count());
  m_round.prepend(*entry);
  if (!m_delivery) sendNext();
  return entry->id;
}

// "Предай отново" and the start: everything waiting, the held too.
void OutboxCourier::sendWaiting() { sendRound(true); }

// A round already under way takes in what waits once it ends. The timer's
// rounds pass over what is held or not yet due.
void OutboxCourier::sendRound(bool asked) {
  if (asked) {
    m_held.clear();
    m_notBefore.clear();
  }
  if (m_delivery) {
    m_roundAgain = true;
    return;
  }
  m_round = m_outbox.entries();
  m_round.removeIf([this](const OutboxEntry &entry) { return m_held.contains(entry.id) || !isDue(entry.id); });
  emit waitingChanged(m_outbox.count());
  sendNext();
}

bool OutboxCourier::isDue(const QString &id) const {
  const auto due = m_notBefore.constFind(id);
  return due == m_notBefore.cend() || *due <= QDateTime::currentDateTimeUtc();
}

// The lock keeps another program of the user off the result; one that
// cannot be written (a full disk) is said, and the result goes anyway.
bool OutboxCourier::lock(const QString &id) {
  OutboxLock::Refusal refusal{};
  m_lock = OutboxLock::take(m_outbox.folder() + u'/' + id + u".lock"_s, refusal);
  if (m_lock) return true;
  if (refusal == OutboxLock::Refusal::HeldElsewhere) return false;  // another program sends it
  emit noticed(u"Бележката, че резултатът се предава, не може да се запише в „%1“; той се предава въпреки това."_s.arg(
      QDir::toNativeSeparators(m_outbox.folder())));
  return true;
}

void OutboxCourier::sendNext() {
  while (!m_round.isEmpty()) {
    const QString id = m_round.takeFirst().id;
    if (!lock(id)) continue;
    // Read again under the lock: another program may have delivered it or
    // given it the next name while this one waited.
    const std::optional<OutboxEntry> entry = m_outbox.entry(id);
    const std::optional<QByteArray> pdf = entry ? m_outbox.pdfOf(*entry) : std::nullopt;
    if (!pdf) {
      finishEntry();
      emit waitingChanged(m_outbox.count());
      continue;
    }
    send(*entry, *pdf);
    return;
  }
  if (m_roundAgain) {
    m_roundAgain = false;
    sendRound(false);
    return;
  }
  // Tried again while something waits, and quiet once nothing does.
  if (m_outbox.count() > 0)
    m_retry.start();
  else
    m_retry.stop();
}

void OutboxCourier::send(const OutboxEntry &entry, const QByteArray &pdf) {
  const HandInAddress address(entry.address);
  emit sending(entry.id, address.server());
  m_delivery = new WebDavDelivery(address, entry.name, pdf, entry.sender, m_timeout, this);
  // Each new name is recorded as it is taken: a try cut short goes on
  // under it, never back to a name another result holds.
  connect(m_delivery, &WebDavDelivery::renamed, this, [this, entry](const QString &name) {
    OutboxEntry renamed = entry;
    renamed.name = name;
    m_outbox.update(renamed);
  });
  connect(m_delivery, &WebDavDelivery::finished, this, [this, entry](const WebDavAnswer &answer, const QString &name) {
    m_delivery->deleteLater();
    m_delivery = nullptr;
    OutboxEntry tried = entry;
    tried.name = name;
    answered(tried, answer);
    finishEntry();
    sendNext();
  });
}

void OutboxCourier::answered(const OutboxEntry &entry, const WebDavAnswer &answer) {
  const HandInAddress address(entry.address);
  if (answer.outcome == WebDavAnswer::Outcome::Delivered) {
    m_failures.remove(entry.id);
    m_notBefore.remove(entry.id);
    m_outbox.remove(entry);
    emit waitingChanged(m_outbox.count());
    emit delivered(entry.id, address.fileUrl(entry.name).toDisplayString());
    return;
  }
  holdBack(entry, answer);
  const QString when =
      m_held.contains(entry.id) ? u"след „Предай отново“ или при следващото пускане"_s : u"по-късно, сам"_s;
  // The reason first: a status bar shows the start of a long message.
  emit notDelivered(entry.id, u"Резултатът не е предаден: %1. Пази се в „%2“ и ще бъде предаден на %3 %4."_s.arg(
                                  answer.reason, QDir::toNativeSeparators(m_outbox.folder()), address.shown(), when));
}

// A refused password or right waits to be asked; a busy server for as
// long as it says; one away for longer each time, up to kLongestWait.
void OutboxCourier::holdBack(const OutboxEntry &entry, const WebDavAnswer &answer) {
  if (answer.outcome == WebDavAnswer::Outcome::NoRight) {
    m_held.insert(entry.id);
    return;
  }
  const int failures = ++m_failures[entry.id];
  const qint64 backoff =
      std::min<qint64>(qint64(std::chrono::seconds(kRetryInterval).count()) << std::min(failures - 1, 8),
                       std::chrono::seconds(kLongestWait).count());
  const qint64 wait = std::max<qint64>(answer.retryAfterSeconds, failures > 1 ? backoff : 0);
  if (wait > 0) m_notBefore.insert(entry.id, QDateTime::currentDateTimeUtc().addSecs(wait));
}

void OutboxCourier::finishEntry() { m_lock.reset(); }
