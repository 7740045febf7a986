// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/spread.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// An empty list gives 0 instead of dividing by zero.
double Spread::mean(const QList<double> &values) {
  return values.isEmpty() ? 0 : std::accumulate(values.cbegin(), values.cend(), 0.0) / double(values.size());
}

// The list is taken by value, so the sort leaves the caller's list as it was. An even count
// averages the two middle values: 40, 60, 70, 90 give (60 + 70) / 2 = 65.
double Spread::median(QList<double> values) {
  if (values.isEmpty()) return 0;
  std::sort(values.begin(), values.end());
  const qsizetype middle = values.size() / 2;
  return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// This is the sample variance, over n − 1. For the values 2 and 4, the mean is 3, the squares sum
// to 2, and 2 / 1 = 2.
double Spread::variance(const QList<double> &values) {
  if (values.size() < 2) return 0;
  const double average = mean(values);
  double squares = 0;
  for (double value : values) squares += (value - average) * (value - average);
  return squares / double(values.size() - 1);
}

// Under two values the result is none, which keeps "cannot be worked out" apart from a spread of
// 0.
std::optional<double> Spread::deviation(const QList<double> &values) {
  if (values.size() < 2) return std::nullopt;
  return std::sqrt(variance(values));
}

// Lists of different lengths also give none.
std::optional<double> Spread::correlation(const QList<double> &x, const QList<double> &y) {
  if (x.size() < 2 || x.size() != y.size()) return std::nullopt;
  const double meanX = mean(x);
  const double meanY = mean(y);
  double products = 0;
  double squaresX = 0;
  double squaresY = 0;
  for (qsizetype i = 0; i < x.size(); ++i) {
    products += (x.at(i) - meanX) * (y.at(i) - meanY);
    squaresX += (x.at(i) - meanX) * (x.at(i) - meanX);
    squaresY += (y.at(i) - meanY) * (y.at(i) - meanY);
  }
  // A list that does not vary correlates with nothing; a tiny spread is
  // only rounding.
  if (squaresX < 1e-12 || squaresY < 1e-12) return std::nullopt;
  // The result lies between −1 and 1.
  return products / std::sqrt(squaresX * squaresY);
}
