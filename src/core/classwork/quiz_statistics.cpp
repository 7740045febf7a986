// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/quiz_statistics.h"

#include <QLocale>
#include <cmath>

#include "core/classwork/class_results.h"
#include "core/classwork/score_table.h"
#include "core/classwork/spread.h"
#include "core/classwork/statistics_bands.h"

using namespace Qt::Literals::StringLiterals;

// A value that is none shows as a dash; a number is written the Bulgarian way, with a decimal
// comma, so 72.5 in percent reads "72,5 %".
QString QuizFigure::valueText() const {
  if (!value) return u"—"_s;
  const QLocale bulgarian(QLocale::Bulgarian);
  switch (unit) {
    case Unit::Percent:
      return bulgarian.toString(*value, 'f', 1) + u" %"_s;
    case Unit::Points:
      return bulgarian.toString(*value, 'f', 1) + u" точки"_s;
    // A coefficient leaves the switch and takes the two-decimal form below; percents and points
    // keep one decimal.
    case Unit::Coefficient:
      break;
  }
  return bulgarian.toString(*value, 'f', 2);
}

// Joins the name, the value text and the reading.
QString QuizFigure::line() const { return u"%1: %2 (%3)"_s.arg(name, valueText(), reading); }

// One ScoreTable, built from the attempts that count, feeds every figure below, so all of them
// come from the same attempts.
QuizStatistics QuizStatistics::of(const ClassResults &results) {
  const ScoreTable scores(results);
  QuizStatistics statistics;
  statistics.attempts = int(scores.attempts());
  statistics.mean = Spread::mean(scores.percents());
  statistics.median = Spread::median(scores.percents());
  statistics.deviation = Spread::deviation(scores.percents());
  // Reliability is none under two attempts or two items, and the standard error then stays none
  // too. For example, a deviation of 12 points and a reliability of 0.75 give 12 × √0.25 = 6
  // points. The clamp keeps the root's argument from going below zero.
  statistics.reliability = scores.reliability();
  // The error of measurement: how far a learner's percent may stand from
  // what the learner knows, by chance alone.
  if (statistics.deviation && statistics.reliability)
    statistics.standardError = *statistics.deviation * std::sqrt(std::max(0.0, 1 - *statistics.reliability));
  return statistics;
}

QList<QuizFigure> QuizStatistics::figures() const {
  // With no attempts, mean and median are 0 only as a fallback, so no figure is given at all.
  if (!attempts) return {};
  using Unit = QuizFigure::Unit;
  // Mean and median always carry a value; the other three may be none and then show a dash.
  return {
      {u"Среден резултат"_s, mean, Unit::Percent, StatisticsBands::ofMean(mean)},
      {u"Медиана"_s, median, Unit::Percent, StatisticsBands::ofMedian(median)},
      {u"Стандартно отклонение"_s, deviation, Unit::Points, StatisticsBands::ofDeviation(deviation)},
      {u"Надеждност (KR-20)"_s, reliability, Unit::Coefficient, StatisticsBands::ofReliability(reliability)},
      {u"Стандартна грешка"_s, standardError, Unit::Points, StatisticsBands::ofStandardError(standardError)},
  };
}
