// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <optional>

// The figures of a list of numbers the class's statistics are made of.
// The variance is the sample's (over n - 1), as a quiz report gives it.
class Spread {
 public:
  static double mean(const QList<double> &values);
  static double median(QList<double> values);
  // 0 under two values.
  static double variance(const QList<double> &values);
  // The standard deviation; none under two values.
  static std::optional<double> deviation(const QList<double> &values);
  // Pearson's correlation of two lists of one length; none under two
  // values or when either list does not vary.
  static std::optional<double> correlation(const QList<double> &x, const QList<double> &y);
};
