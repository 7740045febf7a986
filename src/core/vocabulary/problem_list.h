#pragma once

#include <QList>

#include "core/vocabulary/limits.h"
#include "core/vocabulary/problem.h"

// The problems a reader finds, in any order. However many there are, it
// keeps only the QuizFileLimits::kMaxProblems of the first lines, so a
// hostile file cannot make the list grow without end, and counts the rest.
class ProblemList {
 public:
  void add(int line, const QString &message);
  bool isEmpty() const { return m_kept.isEmpty(); }
  // The kept problems ordered by line, those of one line in the order they
  // were found; when some were dropped, a last note (line 0) says how many.
  QList<Problem> sorted() const;

 private:
  struct Entry {
    Problem problem;
    qsizetype order;
  };

  QList<Entry> m_kept;
  qsizetype m_found = 0;
};
