// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/quiz_fingerprint.h"

#include <QCryptographicHash>
#include <QStringList>

#include "core/model/content.h"
#include "core/model/quiz_settings.h"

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

QString settingsFingerprint(const QuizSettings &settings) {
  QStringList rules{QString::number(int(settings.order)), QString::number(int(settings.feedback)),
                    QString::number(settings.hintAllowed), QString::number(settings.attempts),
                    QString::number(settings.minutes)};
  if (settings.marks)
    for (const int percent : settings.marks->lowestPercents) rules << QString::number(percent);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(rules.join(u',').toLatin1());
  return QString::fromLatin1(hash.result().toHex().left(16));
}
