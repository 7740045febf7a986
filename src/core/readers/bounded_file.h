// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The bytes of a file a quiz is read from (the quiz file, or the class
// list it names), never more than QuizFileLimits::kMaxFileBytes + 1 of
// them; or nothing, with `problem` telling the teacher why: missing, no
// regular file, too large (in the words `tooLarge` gives), unreadable.
std::optional<QByteArray> readBoundedFile(const QString &path, const QString &tooLarge, QString &problem);
