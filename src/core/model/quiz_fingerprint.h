// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Content;
struct QuizSettings;

// A fingerprint of what a learner is graded on: the items' phrases and
// meanings and the distractors, in hex. The order of the rows, the title,
// explanations and pictures do not count, since they change no answer; a
// changed phrase or meaning, an item or distractor more or less, do.
QString contentFingerprint(const Content &content);

// A fingerprint of the exam's rules a result was taken under: the order,
// the feedback, the hint, the attempts, the time and the marks. A copy of
// a quiz edited to give the hint or more time has another; the class list
// and where results go do not count, since they change no answer.
QString settingsFingerprint(const QuizSettings &settings);
