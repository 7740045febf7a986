#pragma once

#include <QString>

#include "core/readers/quiz_file.h"

// Reads the quiz file at `path`: GIFT when its name ends in .gift or .txt,
// a table otherwise. Reads that file and the pictures it names in its own
// folder, nothing else, and never more than QuizFileLimits::kMaxFileBytes + 1
// bytes of it.
QuizFile readQuizFile(const QString &path);
