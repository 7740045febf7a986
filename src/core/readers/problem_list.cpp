// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/problem_list.h"

#include <algorithm>

#include "core/model/limits.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Ties on a line fall back to the finding order, which is unique to each entry, so two entries
// never compare equal.
bool comesBefore(int lineA, qsizetype orderA, int lineB, qsizetype orderB) {
  return lineA != lineB ? lineA < lineB : orderA < orderB;
}

}  // namespace

ProblemList::ProblemList() : m_moreMessage(u"… и още проблеми: поправете горните и проверете файла отново."_s) {}

void ProblemList::add(int line, const QString &message) {
  // Every problem counts as found, kept or not, so isFull turns true once kMaxProblems + 1 have
  // been added.
  const qsizetype order = m_found++;
  if (m_kept.size() < QuizFileLimits::kMaxProblems) {
    m_kept.append({{line, message}, order});
    return;
  }
  // Full: the new problem takes the place of the last one by line, if it
  // comes before it.
  auto last = std::max_element(m_kept.begin(), m_kept.end(), [](const Entry &a, const Entry &b) {
    return comesBefore(a.problem.line, a.order, b.problem.line, b.order);
  });
  if (comesBefore(line, order, last->problem.line, last->order)) *last = {{line, message}, order};
}

void ProblemList::add(const ProblemList &other) {
  for (const Entry &entry : other.m_kept) add(entry.problem.line, entry.problem.message);
  // The other list's kept problems were counted by the calls above, so only its dropped ones are
  // added, and m_found ends as the sum of both lists' counts.
  m_found += other.m_found - other.m_kept.size();
}

QList<Problem> ProblemList::sorted() const {
  QList<Entry> entries = m_kept;
  std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
    return comesBefore(a.problem.line, a.order, b.problem.line, b.order);
  });
  QList<Problem> problems;
  for (const Entry &entry : entries) problems.append(entry.problem);
  if (isFull()) problems.append({0, m_moreMessage});
  return problems;
}
