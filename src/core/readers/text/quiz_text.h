// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class ProblemList;

// The text of a quiz file's bytes, or nothing, with the problem reported,
// when they cannot hold a quiz: more than QuizFileLimits::kMaxFileBytes,
// nothing but blanks, or in no encoding the program reads. It reads UTF-8,
// UTF-16 with a byte order mark, and Windows-1251 when most bytes above 127
// stand outside UTF-8 sequences; a UTF-8 file with a few bad bytes is
// refused on the line of the first. A byte order mark at the start is
// dropped and CR LF line ends become LF, so that the readers see one kind
// of line break and count lines alike for both.
std::optional<QString> decodeQuizText(const QByteArray &bytes, ProblemList &problems);

// The message for a file over QuizFileLimits::kMaxFileBytes, also given
// before such a file is read at all.
QString fileTooLargeMessage();
