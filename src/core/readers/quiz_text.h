#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class ProblemList;

// The text of a quiz file's bytes, or nothing, with the problem reported,
// when they cannot hold a quiz: more than QuizFileLimits::kMaxFileBytes,
// nothing but blanks, or not UTF-8. A byte order mark at the start is
// dropped and CR LF line ends become LF, so that the readers see one kind
// of line break and count lines alike for both.
std::optional<QString> decodeQuizText(const QByteArray &bytes, ProblemList &problems);

// The message for a file over QuizFileLimits::kMaxFileBytes, also given
// before such a file is read at all.
QString fileTooLargeMessage();
