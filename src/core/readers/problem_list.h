// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "core/model/limits.h"
#include "core/model/problem.h"

// The problems a reader finds, in any order. However many there are, it
// keeps only the QuizFileLimits::kMaxProblems of the first lines, so a
// hostile file cannot make the list grow without end.
class ProblemList {
 public:
  ProblemList();
  // A list whose last note, when some were dropped, is `moreMessage`.
  explicit ProblemList(const QString &moreMessage) : m_moreMessage(moreMessage) {}

  void add(int line, const QString &message);
  // Adds the problems `other` kept; those it dropped count as found here.
  void add(const ProblemList &other);
  bool isEmpty() const { return m_kept.isEmpty(); }
  // Whether more problems were found than are kept: the readers stop
  // there, as more would cost time and change nothing the teacher sees.
  bool isFull() const { return m_found > QuizFileLimits::kMaxProblems; }
  // The kept problems ordered by line, those of one line in the order they
  // were found; when some were dropped, a last note (line 0) says so.
  QList<Problem> sorted() const;

 private:
  struct Entry {
    Problem problem;
    qsizetype order;
  };

  QString m_moreMessage;
  QList<Entry> m_kept;
  qsizetype m_found = 0;
};
