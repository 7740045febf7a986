// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/item_analysis.h"

#include <QHash>

#include "core/classwork/class_results.h"
#include "core/classwork/score_table.h"

namespace {

// The key counted most, the first of equals in `order`; empty for none.
QString commonest(const QHash<QString, int> &counts, const QStringList &order) {
  QString best;
  for (const QString &key : order)
    if (counts.value(key) > counts.value(best)) best = key;
  return best;
}

// For each item, the wrong meanings its learners chose, in the order first
// chosen, with how often.
struct WrongChoices {
  QList<QHash<QString, int>> counts;
  QList<QStringList> order;
};

}  // namespace

QList<ItemFindings> ItemAnalysis::of(const ClassResults &results) {
  const qsizetype items = results.phrases.size();
  const QList<int> shares = results.rightShares();
  WrongChoices wrong{QList<QHash<QString, int>>(items), QList<QStringList>(items)};
  QList<QHash<QString, int>> swaps(items);
  QList<int> hints(items, 0);
  QHash<QString, qsizetype> itemOfMeaning;
  for (qsizetype i = 0; i < items; ++i)
    if (!results.meanings.at(i).isEmpty()) itemOfMeaning.insert(results.meanings.at(i), i);
  int learners = 0;
  for (const ClassRow &row : results.rows) {
    if (!row.isLatest()) continue;
    ++learners;
    // A sheet's answers stand in its own order; the class's is the quiz's.
    QHash<QString, const ResultRow *> answers;
    for (const ResultRow &answer : row.sheet.result.rows) answers.insert(answer.phrase, &answer);
    const auto meaningGivenTo = [&](qsizetype item) { return answers.value(results.phrases.at(item))->pairedMeaning; };
    for (qsizetype i = 0; i < items; ++i) {
      const ResultRow &answer = *answers.value(results.phrases.at(i));
      if (answer.phrase == row.sheet.result.hintPhrase) ++hints[i];
      if (row.marks.at(i) != Mark::Wrong) continue;
      if (!wrong.counts[i].contains(answer.pairedMeaning)) wrong.order[i] << answer.pairedMeaning;
      ++wrong.counts[i][answer.pairedMeaning];
      // A swap: this item took the other's meaning, and the other this one's.
      const qsizetype other = itemOfMeaning.value(answer.pairedMeaning, -1);
      if (other >= 0 && meaningGivenTo(other) == results.meanings.at(i)) ++swaps[i][results.phrases.at(other)];
    }
  }
  const ScoreTable scores(results);
  QList<ItemFindings> findings;
  for (qsizetype i = 0; i < items; ++i) {
    ItemFindings item;
    item.phrase = results.phrases.at(i);
    item.share = shares.at(i);
    item.learners = learners;
    item.commonestWrong = commonest(wrong.counts.at(i), wrong.order.at(i));
    item.commonestWrongCount = wrong.counts.at(i).value(item.commonestWrong);
    item.hints = hints.at(i);
    item.swappedWith = commonest(swaps.at(i), results.phrases);
    item.swaps = swaps.at(i).value(item.swappedWith);
    item.discrimination = scores.discrimination(i);
    findings << item;
  }
  return findings;
}
