// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// The teacher's scale of Bulgarian marks: the lowest percent of right
// pairs for Среден 3, Добър 4, Много добър 5 and Отличен 6; below the
// first, Слаб 2.
struct MarkScale {
  std::array<int, 4> lowestPercents{};

  static constexpr int kLowestMark = 2;
  static constexpr int kHighestMark = 6;

  // The mark of `right` pairs of `items`. The share is compared exactly,
  // not as the rounded percent the learner reads: 21 of 24 (87.5 %) is
  // below a threshold of 88 although it shows as 88 %.
  int markFor(int right, int items) const;
  // "Отличен 6", "Слаб 2"; empty off the scale.
  static QString nameOf(int mark);
  // "Отличен", "Слаб"; empty off the scale.
  static QString wordOf(int mark);
  static bool isOnScale(int mark) { return mark >= kLowestMark && mark <= kHighestMark; }
  // "50 63 75 88", as the teacher writes it.
  QString text() const;

  friend bool operator==(const MarkScale &, const MarkScale &) = default;
};
