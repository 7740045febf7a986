// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// The name of a result on a server, which stays the same for every try of
// that result and differs from every other result's: the name a saved
// result gets, with this run of the program and the moment of grading.
namespace RemoteFileName {

// "3f2a9c1b-142501873": the run's id, cut, and the time of grading to the
// millisecond, for two attempts of one learner in one run.
QString tagOf(const QString &run, const QDateTime &gradedAt);
// "name (2).pdf" after "name.pdf", "name (3).pdf" after that.
QString next(const QString &name);
// 1 for "name.pdf", 2 for "name (2).pdf".
int number(const QString &name);

constexpr int kMaxNumber = 999;

}  // namespace RemoteFileName
