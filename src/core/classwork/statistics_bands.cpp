// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/statistics_bands.h"

#include <QLocale>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The reading for the deviation and the standard error when they have no value.
const QString kTooFew = u"не може да се изчисли: твърде малко опити"_s;

}  // namespace

// The first band whose highest share is at least the percent wins: 34 is "умерено труден", 35 to
// 65 fall in the next band, and anything over 94 reaches the last line.
QString StatisticsBands::ofFacility(int percent) {
  // Each band's highest share, lowest first.
  static const std::pair<int, const char16_t *> kBands[] = {
      {5, u"изключително труден"},         {10, u"много труден"}, {20, u"труден"}, {34, u"умерено труден"},
      {65, u"подходящ за средния ученик"}, {80, u"доста лесен"},  {88, u"лесен"},  {94, u"много лесен"},
  };
  // The bands run lowest first, so the first match is the right one.
  for (const auto &[highest, words] : kBands)
    if (percent <= highest) return QString::fromUtf16(words);
  return u"изключително лесен"_s;
}

QString StatisticsBands::ofDiscrimination(std::optional<double> correlation) {
  if (!correlation) return u"не може да се изчисли"_s;
  if (*correlation < 0) return u"отрицателна: проверете въпроса"_s;
  if (*correlation < 0.2) return u"много слаба: проверете въпроса"_s;
  if (*correlation < 0.3) return u"слаба"_s;
  if (*correlation < 0.5) return u"добра"_s;
  return u"много добра"_s;
}

QString StatisticsBands::ofMean(double percent) {
  // The mean is rounded to a whole percent before it is banded. lround takes halves away from
  // zero, so 34.5 becomes 35, which is read as right for the average learner.
  return u"за класа тестът е %1"_s.arg(ofFacility(int(std::lround(percent))));
}

// The median is only restated, with one decimal in Bulgarian form.
QString StatisticsBands::ofMedian(double percent) {
  return u"половината клас има поне %1 %"_s.arg(QLocale(QLocale::Bulgarian).toString(percent, 'f', 1));
}

// Under 10 points is small, 10 up to and including 20 is usual, and above 20 is large.
QString StatisticsBands::ofDeviation(std::optional<double> points) {
  if (!points) return kTooFew;
  if (*points < 10) return u"малко: резултатите са близки"_s;
  if (*points <= 20) return u"обичайно"_s;
  return u"голямо: класът е разнороден"_s;
}

// 0.75 itself counts as good, and 0.70 is satisfactory.
QString StatisticsBands::ofReliability(std::optional<double> alpha) {
  if (!alpha) return u"не може да се изчисли: нужни са поне два опита, два израза и различни резултати"_s;
  if (*alpha >= 0.75) return u"добра"_s;
  if (*alpha >= 0.64) return u"задоволителна"_s;
  return u"слаба: резултатите зависят много от случайността"_s;
}

// The error is shown as ± with one decimal, in percentage points.
QString StatisticsBands::ofStandardError(std::optional<double> points) {
  if (!points) return kTooFew;
  return u"резултатът на ученик е точен до около ± %1 точки"_s.arg(
      QLocale(QLocale::Bulgarian).toString(*points, 'f', 1));
}
