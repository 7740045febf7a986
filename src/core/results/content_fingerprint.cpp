// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/content_fingerprint.h"

#include <QCryptographicHash>
#include <QStringList>

#include "core/vocabulary/content.h"

namespace {

// Each text ends in a separator no quiz text holds, so that no two lists
// of texts give the same bytes.
QByteArray joined(QStringList texts) {
  texts.sort();
  QByteArray bytes;
  for (const QString &text : std::as_const(texts)) bytes += text.toUtf8() + '\x1e';
  return bytes;
}

}  // namespace

QString contentFingerprint(const Content &content) {
  QStringList pairs;
  for (const QuizItem &item : content.items) pairs << item.phrase + u'\x1f' + item.meaning;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(joined(pairs));
  hash.addData("\x1d");
  hash.addData(joined(content.distractors));
  return QString::fromLatin1(hash.result().toHex());
}
