// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

class ClassResults;

// One figure of the test, with what it says in plain words.
struct QuizFigure {
  // How the value reads: a percent, percentage points, or a coefficient
  // such as the reliability.
  enum class Unit { Percent, Points, Coefficient };
  QString name;
  // None when the class gives too little to work it out.
  std::optional<double> value;
  Unit unit = Unit::Percent;
  QString reading;

  // "72,5 %", "12,3 точки", "0,71"; "—" without a value.
  QString valueText() const;
  // "Среден резултат: 72,5 % (подходящ за средния ученик)".
  QString line() const;
};

// The test as a quiz report gives it, from the attempts that count: the
// mean, median and standard deviation of the percents, the reliability
// (KR-20, which is Cronbach's alpha of right/wrong items) and the
// standard error it leaves on a learner's percent.
struct QuizStatistics {
  int attempts = 0;
  double mean = 0;
  double median = 0;
  std::optional<double> deviation;
  std::optional<double> reliability;
  std::optional<double> standardError;

  static QuizStatistics of(const ClassResults &results);

  // The five figures in that order, each with its reading; none of a
  // class that handed nothing in.
  QList<QuizFigure> figures() const;
};
