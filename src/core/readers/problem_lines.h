// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

struct Problem;

// The problems of `file` as the teacher reads them: "FILE:LINE: message",
// or "FILE: message" for one about the whole file.
QStringList problemLines(const QString &file, const QList<Problem> &problems);
