// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

class ClassResults;

// The class at a glance, from each learner's latest attempt: how many
// handed in of how many (the class list's learners, or else those who
// handed in), the average percent, and with marks the average mark and
// how many learners have each mark.
struct ClassSummary {
  int handedIn = 0;
  int learners = 0;
  int averagePercent = 0;
  // 0 when no attempt has a mark.
  double averageMark = 0;
  // The learners with Слаб 2 … Отличен 6, by mark less 2.
  std::array<int, 5> markCounts{};

  static ClassSummary of(const ClassResults &results);

  bool hasMarks() const { return averageMark > 0; }
  // "4,33", as a class register keeps it; empty without marks.
  QString averageMarkText() const;
  // "Предали: 3 от 5. Среден резултат: 72 %. Среден успех: 4,33.", and
  // without marks the first two.
  QString line() const;
  // "Слаб 2: 0, Среден 3: 1, Добър 4: 1, Много добър 5: 0, Отличен 6: 1".
  QString markCountsLine() const;
};
