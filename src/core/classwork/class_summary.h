// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>

class ClassResults;

// The class at a glance, from each learner's attempt that counts: how
// many handed in, of how many when a class list says it, and who did not;
// the average percent, and with marks the average mark and how many
// learners have each mark.
struct ClassSummary {
  int handedIn = 0;
  // The learners on the class list; 0 without one, when who is missing
  // is not known.
  int learners = 0;
  // The names on the class list with nothing handed in.
  QStringList missing;
  int averagePercent = 0;
  // 0 when no attempt has a mark.
  double averageMark = 0;
  // The learners with Слаб 2 … Отличен 6, by mark less 2.
  std::array<int, 5> markCounts{};

  static ClassSummary of(const ClassResults &results);

  bool hasMarks() const { return averageMark > 0; }
  // "4,33", as a class register keeps it; empty without marks.
  QString averageMarkText() const;
  // "Предали: 3 от 5. Не са предали: Вера Колева, Георги Димов. Среден
  // резултат: 72 %. Среден успех: 4,33.", with no mark nor missing names
  // where there are none. Without a class list it says that it counts
  // only the results found.
  QString line() const;
  // "Слаб 2: 0, Среден 3: 1, Добър 4: 1, Много добър 5: 0, Отличен 6: 1".
  QString markCountsLine() const;
};
