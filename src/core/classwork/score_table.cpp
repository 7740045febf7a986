// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/score_table.h"

#include <numeric>

#include "core/classwork/class_results.h"
#include "core/classwork/spread.h"

// Only each learner's latest attempt enters, and each adds one entry to scores, totals and
// percents, so the three lists stay aligned by index. Any mark other than Right scores 0.
ScoreTable::ScoreTable(const ClassResults &results) : m_items(results.phrases.size()) {
  for (const ClassRow &row : results.rows) {
    if (!row.isLatest()) continue;
    QList<int> scores;
    for (Mark mark : row.marks) scores << (mark == Mark::Right ? 1 : 0);
    m_totals << std::accumulate(scores.cbegin(), scores.cend(), 0);
    m_scores << scores;
    m_percents << row.sheet.result.percent;
  }
}

// The item is taken out of the total so it is not correlated with itself: a total of 7 with the
// item right gives a rest of 6.
std::optional<double> ScoreTable::discrimination(qsizetype item) const {
  QList<double> own;
  QList<double> rest;
  for (qsizetype attempt = 0; attempt < m_scores.size(); ++attempt) {
    own << m_scores.at(attempt).at(item);
    rest << m_totals.at(attempt) - own.last();
  }
  return Spread::correlation(own, rest);
}

// KR-20 is k/(k−1)·(1 − Σ item variances / total variance). With 4 items, an item sum of 0.8 and a
// total variance of 2, it gives 4/3 × 0.6 = 0.8.
std::optional<double> ScoreTable::reliability() const {
  if (m_items < 2 || m_scores.size() < 2) return std::nullopt;
  double itemVariances = 0;
  for (qsizetype item = 0; item < m_items; ++item) {
    QList<double> column;
    for (const QList<int> &scores : m_scores) column << scores.at(item);
    itemVariances += Spread::variance(column);
  }
  const double totalVariance = Spread::variance(m_totals);
  // Equal totals for every attempt give no variance to divide by.
  if (totalVariance <= 0) return std::nullopt;
  const double k = double(m_items);
  return k / (k - 1) * (1 - itemVariances / totalVariance);
}
