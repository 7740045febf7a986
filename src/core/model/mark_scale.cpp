// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/mark_scale.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

// Starts at Слаб 2 and adds one for each threshold the share reaches. With the scale 50 63 75 88,
// 21 of 24 gives 2100 against 1200, 1512, 1800 and 2112, so three are met and the mark is 5.
int MarkScale::markFor(int right, int items) const {
  int mark = kLowestMark;
  // Without this guard, no items would meet every threshold (right * 100 >= 0) and give Отличен 6.
  if (items <= 0) return mark;
  // right / items >= percent / 100, in whole numbers.
  for (int percent : lowestPercents)
    if (qint64(right) * 100 >= qint64(percent) * items) ++mark;
  return mark;
}

QString MarkScale::wordOf(int mark) {
  static const QStringList words = {u"Слаб"_s, u"Среден"_s, u"Добър"_s, u"Много добър"_s, u"Отличен"_s};
  // The words stand in mark order, so mark 2 is index 0.
  return isOnScale(mark) ? words.at(mark - kLowestMark) : QString();
}

QString MarkScale::nameOf(int mark) {
  return isOnScale(mark) ? wordOf(mark) + u' ' + QString::number(mark) : QString();
}

// Single spaces between the four thresholds, the form a quiz writes them in.
QString MarkScale::text() const {
  QStringList percents;
  for (int percent : lowestPercents) percents << QString::number(percent);
  return percents.join(u' ');
}
