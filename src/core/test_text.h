#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class ProblemList;

// The text of a test file's bytes, or nothing, with the problem reported,
// when they cannot hold a test: more than TestFileLimits::kMaxFileBytes,
// nothing but blanks, or not UTF-8. A byte order mark at the start is
// dropped and CR LF line ends become LF, so that the readers see one kind
// of line break and count lines alike for both.
std::optional<QString> decodeTestText(const QByteArray &bytes, ProblemList &problems);

// The message for a file over TestFileLimits::kMaxFileBytes, also given
// before such a file is read at all.
QString fileTooLargeMessage();
