// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ratio_reporter.h"

#include <cstdio>

// The console output comes first. Only aggregate runs are kept: the median and stddev aggregates
// fill a figure, and other aggregates are ignored. A figure is filled over several calls, since a
// name's entry is created on its first use.
void RatioReporter::ReportRuns(const std::vector<Run> &runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run &run : runs) {
    if (run.run_type != Run::RT_Aggregate) continue;
    // A benchmark of several arguments is one figure for each: "Name/0".
    const std::string &arguments = run.run_name.args;
    Figure &figure = m_figures[run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments)];
    // Converts to nanoseconds: milliseconds times 1e6, microseconds times 1e3, and any other unit
    // as it stands.
    const double nanoseconds = run.GetAdjustedRealTime() *
                               (run.time_unit == benchmark::kMillisecond   ? 1e6
                                : run.time_unit == benchmark::kMicrosecond ? 1e3
                                                                           : 1.0);
    if (run.aggregate_name == "median") figure.median = nanoseconds;
    if (run.aggregate_name == "stddev") figure.spread = nanoseconds;
  }
}

// `per` divides the figure first, e.g. into a cost per learner action.
void RatioReporter::printRatio(const std::string &name, const std::string &floor, double goal,
                               double per) const {
  const auto figure = m_figures.find(name);
  const auto base = m_figures.find(floor);
  // If either name has no figure, nothing at all is printed.
  if (figure == m_figures.end() || base == m_figures.end()) return;
  // Only the figure is divided by `per`, not the floor. For example, a median of 2,000,000 ns with
  // per 10 prints 200.0 us, and against a floor of 50,000 ns gives ratio 4.00.
  const double median = figure->second.median / per;
  const double spread = figure->second.spread / per;
  std::printf("%-34s %12.1f us (+- %.1f)   floor %-22s %10.1f us (+- %.1f)   ratio %6.2f",
              name.c_str(), median / 1e3, spread / 1e3, floor.c_str(), base->second.median / 1e3,
              base->second.spread / 1e3, median / base->second.median);
  // A goal of 0, the default, prints no goal.
  if (goal > 0) std::printf("   goal <= %.2f", goal);
  std::printf("\n");
}

void RatioReporter::printGoal(const std::string &name, double goalMicroseconds) const {
  const auto figure = m_figures.find(name);
  // An unknown name prints nothing. The goal is printed as given, already in microseconds.
  if (figure == m_figures.end()) return;
  std::printf("%-34s %12.1f us (+- %.1f)   goal <= %.1f us\n", name.c_str(), figure->second.median / 1e3,
              figure->second.spread / 1e3, goalMicroseconds);
}
