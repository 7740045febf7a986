// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include "core/model/content.h"
#include "core/model/problem.h"

// What a quiz file gave. A usable file has no problems and one quiz or more
// (a table gives one, a GIFT file one per matching question), with a
// distinct name for each to be chosen by, in the same order, and notes
// about what it passed over (a GIFT question it could not read that was
// not for matching), ordered by line: notes never make a file unusable. A
// file with problems gives only them, ordered by line, its notes among
// them.
struct QuizFile {
  QList<Content> quizzes;
  QList<Problem> problems;
  QStringList names;
  QList<Problem> notes = {};
  // When the file itself was read and only the class list it names has
  // problems, its quizzes as read: a check then tells what else stands in
  // their way in the same run. Never to be given to a learner.
  QList<Content> quizzesOfABadList = {};
  bool isUsable() const { return problems.isEmpty(); }
};
