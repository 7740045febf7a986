// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/model/class_list.h"

// Who took the quiz, as the learner typed it before saving or printing the
// result, or picked it from the class list: a name, and a class that may
// stay empty.
struct LearnerName {
  QString name;
  QString schoolClass;
  // The learner's number and ID on the class list, when the name was
  // picked from one; 0 and empty otherwise.
  int number = 0;
  QString id = {};

  // Who the learner is when attempts are counted: the ID or number on the
  // class list, else the name and class as names are matched.
  QString key() const {
    if (!id.isEmpty()) return QStringLiteral("id:") + ClassList::keyOf(id);
    if (number) return QStringLiteral("№:") + QString::number(number);
    return ClassList::keyOf(name) + u'\n' + ClassList::keyOf(schoolClass);
  }

  // "Иван Петров, 7 б" or "Иван Петров".
  QString shown() const {
    const QString trimmedClass = schoolClass.trimmed();
    return trimmedClass.isEmpty() ? name.trimmed() : name.trimmed() + QStringLiteral(", ") + trimmedClass;
  }
};
