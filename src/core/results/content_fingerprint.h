// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Content;

// A fingerprint of what a learner is graded on: the items' phrases and
// meanings and the distractors, in hex. The order of the rows, the title,
// explanations and pictures do not count, since they change no answer; a
// changed phrase or meaning, an item or distractor more or less, do.
QString contentFingerprint(const Content &content);
