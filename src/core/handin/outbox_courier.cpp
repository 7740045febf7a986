// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/outbox_courier.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>

#include "core/handin/remote_file_name.h"
#include "core/handin/web_dav_upload.h"
#include "core/results/hand_in_log.h"
#include "core/vocabulary/hand_in_address.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A lock a program that died left behind is taken over after this long;
// a try lasts far less, its timeout restarted by every sign of progress.
constexpr int kStaleLockMs = 10 * 60 * 1000;

}  // namespace

OutboxCourier::OutboxCourier(QObject *parent, const QString &outboxFolder)
    : QObject(parent), m_outbox(outboxFolder), m_network(new QNetworkAccessManager(this)) {
  // The school's proxy, as the system sets it.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  m_retry.setInterval(kRetryInterval);
  connect(&m_retry, &QTimer::timeout, this, &OutboxCourier::sendWaiting);
}

OutboxCourier::~OutboxCourier() { delete m_upload; }

QString OutboxCourier::handIn(const QString &address, const QString &name, const QByteArray &pdf, QString &why) {
  const std::optional<OutboxEntry> entry = m_outbox.put(address, name, pdf, why);
  if (!entry) return {};
  emit waitingChanged(m_outbox.count());
  m_round.prepend(*entry);
  if (!m_upload) sendNext();
  return entry->id;
}

// A round already under way takes in what waits once it ends.
void OutboxCourier::sendWaiting() {
  if (m_upload) {
    m_roundAgain = true;
    return;
  }
  m_round = m_outbox.entries();
  emit waitingChanged(m_outbox.count());
  sendNext();
}

void OutboxCourier::sendNext() {
  while (!m_round.isEmpty()) {
    const QString id = m_round.takeFirst().id;
    auto lock = std::make_unique<QLockFile>(m_outbox.folder() + u'/' + id + u".lock"_s);
    lock->setStaleLockTime(kStaleLockMs);
    if (!lock->tryLock(0)) continue;  // another program of the user sends it
    // Read again under the lock: another program may have delivered it,
    // tried it or given it the next name while this one waited.
    const std::optional<OutboxEntry> entry = m_outbox.entry(id);
    if (!entry) continue;
    const std::optional<QByteArray> pdf = m_outbox.pdfOf(*entry);
    if (!pdf) {
      emit waitingChanged(m_outbox.count());
      continue;
    }
    m_lock = std::move(lock);
    send(*entry, *pdf);
    return;
  }
  if (m_roundAgain) {
    m_roundAgain = false;
    sendWaiting();
    return;
  }
  // Tried again while something waits, and quiet once nothing does.
  if (m_outbox.count() > 0)
    m_retry.start();
  else
    m_retry.stop();
}

// The record says the name was tried before the try goes: whatever
// becomes of its answer, a later try knows the server may hold it.
void OutboxCourier::send(const OutboxEntry &entry, const QByteArray &pdf) {
  const HandInAddress address(entry.address);
  OutboxEntry tried = entry;
  tried.tried = true;
  if (!entry.tried && !m_outbox.update(tried)) {
    finishEntry();
    emit notDelivered(entry.id, u"Записът в „%1“ не може да се обнови."_s.arg(QDir::toNativeSeparators(m_outbox.folder())));
    sendNext();
    return;
  }
  emit sending(entry.id, address.server());
  m_upload = new WebDavUpload(*m_network, address, entry.name, pdf, m_timeout, this);
  const bool triedBefore = entry.tried;
  connect(m_upload, &WebDavUpload::finished, this, [this, tried, triedBefore, pdf](const WebDavAnswer &answer) {
    m_upload->deleteLater();
    m_upload = nullptr;
    // A name taken at the first try is another result's: the next name,
    // at once.
    if (answer.outcome == WebDavAnswer::Outcome::NameTaken && !triedBefore &&
        RemoteFileName::number(tried.name) < RemoteFileName::kMaxNumber) {
      OutboxEntry renamed = tried;
      renamed.name = RemoteFileName::next(tried.name);
      renamed.tried = false;
      if (m_outbox.update(renamed)) {
        send(renamed, pdf);
        return;
      }
    }
    answered(tried, triedBefore, answer);
    finishEntry();
    sendNext();
  });
}

void OutboxCourier::answered(const OutboxEntry &entry, bool triedBefore, const WebDavAnswer &answer) {
  const HandInAddress address(entry.address);
  const bool there = answer.outcome == WebDavAnswer::Outcome::Delivered ||
                     (answer.outcome == WebDavAnswer::Outcome::NameTaken && triedBefore);
  if (there) {
    m_outbox.remove(entry);
    emit waitingChanged(m_outbox.count());
    emit delivered(entry.id, address.fileUrl(entry.name).toDisplayString());
    return;
  }
  // The reason first: a status bar shows the start of a long message.
  emit notDelivered(entry.id, u"Резултатът не е предаден: %1. Пази се в „%2“ и ще бъде предаден отново на %3."_s.arg(
                                  answer.reason, QDir::toNativeSeparators(m_outbox.folder()), address.shown()));
}

void OutboxCourier::finishEntry() {
  if (m_lock) m_lock->unlock();
  m_lock.reset();
}
