// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "core/model/class_list.h"
#include "core/model/problem.h"

// What a class list's file gave: its learners, or the problems that keep
// it from being used, each on the list's own file and line (line 0 for
// the whole file).
struct ClassListFile {
  QList<ClassMember> members;
  QList<Problem> problems;
};

// Reads a class list: a table saved as .csv, .tsv or .txt, or a sheet of
// .ods or .xlsx, read as quiz files are read and within their limits. A
// row a learner, in the columns
//   №     the learner's number in the class (may be left out)
//   Име   the name, as the learner will pick it
//   ИД    the e-mail, user name or number a learning platform or an
//         e-diary knows the learner by (may be left out)
// under an optional heading row that names them (then in any order, other
// columns passed over). Without a heading, a first cell that is a number
// is the №. A name twice, an ИД twice, a row without a name and more than
// ClassList::kMaxMembers learners are problems.
class ClassListReader {
 public:
  static ClassListFile read(const QString &path);
};
