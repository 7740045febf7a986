// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How many attempts the learner of `learnerKey` (LearnerName::key) began
// on the quiz of `fingerprint`, as the begin records and results in the
// hand-in folder show; 0 for a folder that cannot be read. Only regular
// files are opened, and no more than a class's folder holds.
int begunAttemptsIn(const QString &folder, const QString &fingerprint, const QString &learnerKey);
