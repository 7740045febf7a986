// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

class ClassResults;

// What the class made of one item, from each learner's attempt that
// counts.
struct ItemFindings {
  QString phrase;
  // The percent of the learners who paired it rightly.
  int share = 0;
  // The wrong meaning chosen most, and by how many; empty when none was.
  QString commonestWrong;
  int commonestWrongCount = 0;
  // How many learners took the hint on it.
  int hints = 0;
  // The phrase it was swapped with most (it given that phrase's meaning,
  // and that phrase its), and by how many learners; empty when none.
  QString swappedWith;
  int swaps = 0;

  // How many learners' latest attempts it was counted from.
  int learners = 0;
  // The correlation of the item with the rest of the test; none when the
  // class answered it all alike. A negative one says: check this item.
  std::optional<double> discrimination;

  // Below half right: the class is to go over it again. Nothing is, of a
  // class that handed nothing in.
  bool forReview() const { return learners > 0 && share < 50; }
};

// The item analysis of the class: an entry for every phrase, in the
// quiz's order.
class ItemAnalysis {
 public:
  static QList<ItemFindings> of(const ClassResults &results);
};
