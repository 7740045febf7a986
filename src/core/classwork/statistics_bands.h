// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The plain-words reading of each statistic against the bands a teacher
// is taught, the ones a learning platform's quiz report uses.
class StatisticsBands {
 public:
  // An item's share right, 0 to 100: from "изключително труден" to
  // "изключително лесен", 35 to 65 being right for the average learner.
  static QString ofFacility(int percent);
  // An item's correlation with the rest of the test: 0.5 and over is very
  // good, under 0.2 very weak, and a negative one asks for a look. None
  // (a class that answered the item alike, or a single attempt) is said.
  static QString ofDiscrimination(std::optional<double> correlation);

  static QString ofMean(double percent);
  static QString ofMedian(double percent);
  static QString ofDeviation(std::optional<double> points);
  // 0.75 and over is good, under 0.64 weak.
  static QString ofReliability(std::optional<double> alpha);
  static QString ofStandardError(std::optional<double> points);
};
