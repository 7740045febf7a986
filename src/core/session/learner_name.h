// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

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

  // "Иван Петров, 7 б" or "Иван Петров".
  QString shown() const {
    const QString trimmedClass = schoolClass.trimmed();
    return trimmedClass.isEmpty() ? name.trimmed() : name.trimmed() + QStringLiteral(", ") + trimmedClass;
  }
};
