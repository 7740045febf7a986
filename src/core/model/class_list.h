// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A learner on the teacher's class list: the number in the class register
// (0 when the list has none), the name, and the ID a learning platform or
// an e-diary knows the learner by (empty when the list has none).
struct ClassMember {
  int number = 0;
  QString name;
  QString id;

  friend bool operator==(const ClassMember &, const ClassMember &) = default;
};

// The class a quiz is given to, from the file a row "Ученици" names: the
// learners pick their names from it, and the class table has a row for
// each of them, whether or not a result came.
struct ClassList {
  // The list's file as an absolute path; empty when the quiz names none.
  QString file;
  // The line of the quiz that names it; 0 when it does not.
  int line = 0;
  // In the list's own order.
  QList<ClassMember> members;

  // No quiz ever has more learners on its list.
  static constexpr int kMaxMembers = 200;

  bool isGiven() const { return !file.isEmpty(); }
  bool hasNumbers() const;
  bool hasIds() const;
  // The member whose name is `name` but for case, blanks and how its
  // letters are composed; nullptr when none is.
  const ClassMember *memberNamed(const QString &name) const;
  // A name as names are matched: composed, single blanks, case folded.
  static QString keyOf(const QString &name);

  friend bool operator==(const ClassList &, const ClassList &) = default;
};
