// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/spoken_text.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

QString gradeLine(int rightPairs, int items, int percent) {
  return u"Верни: %1 от %2 (%3 %)"_s.arg(rightPairs).arg(items).arg(percent);
}

QString spokenPair(const QString &phrase, const QString &meaning) { return phrase + u" — "_s + meaning; }

QString spokenRemaining(int remaining) {
  if (remaining == 0) return u"Всички изрази са записани."_s;
  return (remaining == 1 ? u"Остава %1."_s : u"Остават %1."_s).arg(remaining);
}

// Lines that do not end a sentence get a full stop, so that the reader
// pauses between them.
QString spokenLines(const QString &information) {
  QStringList sentences;
  for (QString line : information.split(u"\r\n"_s)) {
    line = line.trimmed();
    if (line.isEmpty()) continue;
    if (!u".!?…:;"_s.contains(line.back())) line += u'.';
    sentences << line;
  }
  return sentences.join(u' ');
}
