// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "core/readers/text/quiz_file.h"
#include "core/model/content.h"

// A test as lines that a table of cases can spell out: "Заглавие: T",
// "Указания: line⏎line⏎" (CR LF shown as ⏎; "Указания: вградените" for the
// embedded test's), "phrase = meaning | explanation line | ... [picture
// file name]" for each item and "- meaning" for each distractor.
QStringList contentDigest(const Content &content);

// What a file gives: its quiz's digest, or its problems as "LINE: message".
QStringList outcomeOf(const QuizFile &read);

// How `read` differs from `expected`, or an empty text: a usable file must
// give `expected` as its digest; a file with problems must have one on each
// line listed before the last entry, whose message holds the last entry.
QString outcomeMismatch(const QuizFile &read, const QStringList &expected);
