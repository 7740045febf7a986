// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/learner_order.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>
#include <numeric>

namespace {

// SplitMix64: a few operations a number, the same on every machine.
quint64 nextOf(quint64 &state) {
  quint64 z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void addText(QCryptographicHash &hash, const QString &text) {
  const QByteArray bytes = text.toUtf8();
  hash.addData(QByteArray::number(bytes.size()) + ':' + bytes);
}

}  // namespace

namespace LearnerOrder {

quint64 seedFor(const Content &content, const LearnerName &learner) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  addText(hash, learner.name.simplified().toCaseFolded());
  addText(hash, learner.schoolClass.simplified().toCaseFolded());
  addText(hash, content.title);
  for (const QuizItem &item : content.items) {
    addText(hash, item.phrase);
    addText(hash, item.meaning);
  }
  for (const QString &distractor : content.distractors) addText(hash, distractor);
  return qFromBigEndian<quint64>(hash.result().constData());
}

quint64 randomSeed() { return QRandomGenerator::global()->generate64(); }

// Fisher and Yates; the slight bias of a 64-bit number taken modulo a few
// hundred is far below anything a learner could see.
QList<int> ranks(int count, quint64 seed) {
  QList<int> ranks(qMax(count, 0));
  std::iota(ranks.begin(), ranks.end(), 0);
  quint64 state = seed;
  for (int i = int(ranks.size()) - 1; i > 0; --i) std::swap(ranks[i], ranks[int(nextOf(state) % quint64(i + 1))]);
  return ranks;
}

}  // namespace LearnerOrder
