#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/content.h"

// A reason a test file cannot be used: the line it was found on (the first
// line is 1; 0 when it concerns the whole file) and a sentence, in
// Bulgarian, that says what to change.
struct Problem {
  int line;
  QString message;
  friend bool operator==(const Problem &, const Problem &) = default;
};

// What a test file gave. A usable file has no problems and one test or more
// (a table gives one, a GIFT file one per matching question), with a
// distinct name for each to be chosen by, in the same order. A file with
// problems gives only them, ordered by line.
struct TestFile {
  QList<Content> tests;
  QList<Problem> problems;
  QStringList names;
  bool isUsable() const { return problems.isEmpty(); }
};

// How much a test file may hold. The limits keep a test one a learner can
// take on one screen, and keep a broken or hostile file from costing more
// than a little time and memory.
namespace TestFileLimits {
constexpr qint64 kMaxFileBytes = 1024 * 1024;
constexpr int kMinItems = 2;
constexpr int kMaxItems = 200;
constexpr int kMaxDistractors = 50;
constexpr int kMaxCellChars = 300;
constexpr int kMaxQuestions = 100;
constexpr int kMaxProblems = 100;
constexpr qint64 kMaxPictureBytes = 5 * 1024 * 1024;
constexpr int kMaxPictureSide = 4096;
}  // namespace TestFileLimits

// Reads the test file at `path`: GIFT when its name ends in .gift or .txt,
// a table otherwise. Reads that file and the pictures it names in its own
// folder, nothing else, and never more than kMaxFileBytes + 1 bytes of it.
TestFile readTestFile(const QString &path);
