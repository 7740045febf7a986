// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/attempt_ledger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

// A ledger holds a line per attempt; no quiz allows a tenth of this.
constexpr qint64 kMaxLedgerBytes = 64 * 1024;

QByteArray readLedger(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(kMaxLedgerBytes);
}

}  // namespace

AttemptLedger::AttemptLedger(QString folder) : m_folder(std::move(folder)) {}

QString AttemptLedger::defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/attempts"_s;
}

// One file per quiz and learner, named by a hash of both: the folder
// tells no one which learners took which quiz.
QString AttemptLedger::pathOf(const QString &quizKey, const QString &learnerKey) const {
  const QByteArray key = (quizKey + u'\n' + learnerKey).toUtf8();
  return m_folder + u'/' + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex());
}

int AttemptLedger::begun(const QString &quizKey, const QString &learnerKey) const {
  return int(readLedger(pathOf(quizKey, learnerKey)).count('\n'));
}

bool AttemptLedger::noteBegun(const QString &quizKey, const QString &learnerKey, const QDateTime &at, QString *why) {
  const QString path = pathOf(quizKey, learnerKey);
  QByteArray lines = readLedger(path);
  if (lines.size() + 64 > kMaxLedgerBytes) return true;  // far past any limit already
  lines += at.toString(Qt::ISODateWithMs).toLatin1() + '\n';
  QSaveFile file(path);
  const bool written =
      QDir().mkpath(m_folder) && file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size() && file.commit();
  if (!written && why) *why = file.errorString();
  return written;
}
