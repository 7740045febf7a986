// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A reason a quiz file cannot be used: the line it was found on (the first
// line is 1; 0 when it concerns the whole file) and a sentence, in
// Bulgarian, that says what to change.
struct Problem {
  int line;
  QString message;
  // The file it lies in when that is not the quiz file itself but one the
  // quiz names (its class list); empty for the quiz file.
  QString file = {};
  friend bool operator==(const Problem &, const Problem &) = default;
};
