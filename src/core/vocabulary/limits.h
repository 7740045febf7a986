#pragma once

#include <QtGlobal>

// How much a quiz file may hold. The limits keep a quiz one a learner can
// take on one screen, and keep a broken or hostile file from costing more
// than a little time and memory.
namespace QuizFileLimits {
constexpr qint64 kMaxFileBytes = 1024 * 1024;
constexpr int kMinItems = 2;
constexpr int kMaxItems = 200;
constexpr int kMaxDistractors = 50;
constexpr int kMaxCellChars = 300;
constexpr int kMaxQuestions = 100;
constexpr int kMaxProblems = 100;
constexpr qint64 kMaxPictureBytes = 5 * 1024 * 1024;
constexpr int kMaxPictureSide = 4096;
}  // namespace QuizFileLimits
