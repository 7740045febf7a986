// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include "core/model/content.h"
#include "core/session/learner_name.h"

// The order of a learner's own in which a shuffled quiz's lists stand. The
// same learner on the same quiz gets the same order on any computer, so a
// learner who moves to another PC finds the screen as it was; two learners
// get different orders. The order is worked out here, bit for bit, not by
// the standard library's shuffle, whose results differ between libraries.
namespace LearnerOrder {

// The seed of `learner`'s order on `content`: blind to case and to the
// blanks in the name and class.
quint64 seedFor(const Content &content, const LearnerName &learner);
// A seed of its own for a run that asks no name.
quint64 randomSeed();
// A rank for each of the keys 0 to `count` - 1: a permutation that `seed`
// alone decides.
QList<int> ranks(int count, quint64 seed);

}  // namespace LearnerOrder
