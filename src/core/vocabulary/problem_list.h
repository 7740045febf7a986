#pragma once

#include <QList>

#include "core/vocabulary/limits.h"
#include "core/vocabulary/problem.h"

// The problems a reader finds, in any order. However many there are, it
// keeps only the QuizFileLimits::kMaxProblems of the first lines, so a
// hostile file cannot make the list grow without end.
class ProblemList {
 public:
  void add(int line, const QString &message);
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

  QList<Entry> m_kept;
  qsizetype m_found = 0;
};
