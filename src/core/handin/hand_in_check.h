// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/model/content.h"
#include "core/model/problem.h"

// What stands in the way of handing a quiz's results in, found when the
// quiz is checked or opened, before any learner has done any work.
namespace HandInCheck {

// Why results cannot be written into `folder` (missing, not a folder, not
// writable), in Bulgarian; empty when they can. A server's address is
// only checked for its form: whether the server takes the results shows
// when one is handed in.
QString folderProblem(const QString &folder);
// The hand-in place as a message may show it: a folder in the system's
// form, an address without its password.
QString shownPlace(const QString &place);
// What the teacher should know of `quiz`'s hand-in place though the quiz
// can run: a password that would travel unencrypted.
QList<Problem> notesOf(const Content &quiz);
// The problems of `quiz` as an exam, each on its line: its hand-in folder
// cannot be written, or its feedback "без" leaves the result nowhere to
// go. `labFolder`, a hand-in folder the lab sets, counts as a place.
QList<Problem> problemsOf(const Content &quiz, const QString &labFolder = {});
// The second of those alone: a quiz that cannot be run as it is.
std::optional<Problem> nowhereToGo(const Content &quiz, const QString &labFolder);

}  // namespace HandInCheck
