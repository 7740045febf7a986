// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Shows Google Benchmark's aggregates as usual and keeps each benchmark's
// median and spread, so that figures can be set against their floors.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Figure {
    double median = 0;  // nanoseconds per iteration
    double spread = 0;  // standard deviation, nanoseconds
  };

  void ReportRuns(const std::vector<Run> &runs) override;

  // The median of `name` over the median of `floor`, printed with both.
  void printRatio(const std::string &name, const std::string &floor, double goal = 0,
                  double per = 1) const;
  // The median of `name` beside a goal of its own, in microseconds.
  void printGoal(const std::string &name, double goalMicroseconds) const;

 private:
  std::map<std::string, Figure> m_figures;
};
