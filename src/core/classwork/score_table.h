// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <optional>

class ClassResults;

// The class's attempts that count as numbers: for each learner's counting
// attempt, 1 or 0 on every item and the percent it was graded with. The
// item statistics and the test's reliability are worked out from it.
class ScoreTable {
 public:
  explicit ScoreTable(const ClassResults &results);

  qsizetype attempts() const { return m_scores.size(); }
  qsizetype items() const { return m_items; }
  // The graded percents, one per counting attempt.
  const QList<double> &percents() const { return m_percents; }

  // The correlation of the item's score with the rest of the test (the
  // learner's right answers on the other items). None when either does
  // not vary over the class: all right, all wrong, or under two attempts.
  std::optional<double> discrimination(qsizetype item) const;
  // Cronbach's alpha of the right/wrong items, which is KR-20. None under
  // two attempts or two items, or when every learner scored the same.
  std::optional<double> reliability() const;

 private:
  QList<QList<int>> m_scores;  // by attempt, then item
  QList<double> m_totals;      // the right answers of each attempt
  QList<double> m_percents;
  qsizetype m_items = 0;
};
