// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/hand_in_desk.h"

#include <QDir>
#include <QMetaObject>

#include "core/handin/hand_in_check.h"
#include "core/handin/outbox.h"
#include "core/handin/outbox_courier.h"
#include "core/model/hand_in_address.h"
#include "core/storage/atomic_file_writer.h"

using namespace Qt::Literals::StringLiterals;

// Results an earlier run left in the outbox go as the window opens,
// whatever the quiz, once the event loop runs; a look at the folder alone
// when there are none.
HandInDesk::HandInDesk(QObject *parent) : QObject(parent) {
  if (Outbox().count() == 0) return;
  QMetaObject::invokeMethod(
      this, [this] { courier().sendWaiting(); }, Qt::QueuedConnection);
}

HandInDesk::Outcome HandInDesk::handInResult(const QString &place, const HandedFile &file) {
  if (!HandInAddress::isAddress(place)) {
    const WriteOutcome written = AtomicFileWriter::writeNew(place, file.folderName, file.bytes);
    if (written.ok()) return {Outcome::Kind::Written, written.path};
    return {Outcome::Kind::Failed,
            {},
            u"Резултатът не можа да се предаде в „%1“: %2. Той остава в прозореца."_s.arg(
                QDir::toNativeSeparators(place), written.error)};
  }
  // The result is safe in the outbox before it goes.
  QString why;
  const QString id = courier().handIn(place, file.serverName, file.bytes, why, {file.learner, file.authority});
  if (id.isEmpty())
    return {Outcome::Kind::Failed,
            {},
            u"Резултатът не можа да се предаде на %1: %2. Той остава в прозореца."_s.arg(HandInCheck::shownPlace(place),
                                                                                         why)};
  m_ownId = id;
  return {Outcome::Kind::Queued};
}

QString HandInDesk::handInRecord(const QString &place, const HandedFile &file) {
  if (!HandInAddress::isAddress(place)) {
    const WriteOutcome outcome = AtomicFileWriter::writeNew(place, file.folderName, file.bytes);
    return outcome.ok() ? QString() : u"Началото на опита не е записано: %1"_s.arg(outcome.error);
  }
  QString why;
  return courier().handIn(place, file.serverName, file.bytes, why, {file.learner, file.authority}).isEmpty()
             ? u"Началото на опита не е предадено: %1"_s.arg(why)
             : QString();
}

void HandInDesk::sendWaiting() {
  if (m_courier && m_courier->waiting() > 0) m_courier->sendWaiting();
}

int HandInDesk::waiting() const { return m_courier ? m_courier->waiting() : 0; }

OutboxCourier &HandInDesk::courier() {
  if (m_courier) return *m_courier;
  m_courier = new OutboxCourier(this);
  connect(m_courier, &OutboxCourier::waitingChanged, this, &HandInDesk::waitingChanged);
  connect(m_courier, &OutboxCourier::noticed, this, &HandInDesk::noticed);
  connect(m_courier, &OutboxCourier::sending, this, [this](const QString &id, const QString &server) {
    if (id == m_ownId || m_ownId.isEmpty()) emit sending(server);
  });
  // A result kept from before that arrives is said too, unless the
  // window's own is on its way.
  connect(m_courier, &OutboxCourier::delivered, this, [this](const QString &id, const QString &where) {
    const bool own = id == m_ownId;
    if (!own && !m_ownId.isEmpty()) return;
    if (own) m_ownId.clear();
    emit delivered(where, own);
  });
  connect(m_courier, &OutboxCourier::notDelivered, this, [this](const QString &id, const QString &why) {
    if (id == m_ownId) emit notDelivered(why);
  });
  return *m_courier;
}
