// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program proposes to save what is the user's own: a learner's
// result, the teacher's tables and reports.
class DocumentsFolder {
 public:
  // The documents folder, or the home folder where there is none.
  static QString path();
  // The same, unless it lies in `shared` (a hand-in folder the learners
  // read): then the home folder, or the root when even that lies in it.
  static QString outside(const QString &shared);
};
