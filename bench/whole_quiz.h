// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MatchingSession;

// A whole quiz as a learner takes it, on the session: every pair recorded,
// one taken back and recorded again, grading and every pair explained.
// Returns the number of learner actions (choices and presses) it took.
int takeWholeQuiz(MatchingSession &session);
