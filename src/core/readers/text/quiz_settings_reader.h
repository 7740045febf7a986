// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include "core/vocabulary/quiz_settings.h"

class ProblemList;

// Reads the rows a teacher writes into a quiz to give it as an exam, a key
// and its value, whichever kind of file holds them:
//   Подредба        азбучна | разбъркана
//   Обратна връзка  пълна | оценка | без
//   Подсказка       да | не
//   Опити           a whole number 1–99
//   Време           whole minutes 1–240
//   Оценки          four rising whole percents, e.g. "50 63 75 88"
// Keys and values in any case; the English keys Order, Feedback, Hint,
// Attempts, Time and Marks do as well. A bad value, or a key set twice, is
// a problem on its line that names what is allowed.
class QuizSettingsReader {
 public:
  // Whether `key` (case-folded, without a colon) is one of the keys above.
  static bool isKey(const QString &key);
  // Reads one row; false, with a problem on `line`, when it is not good.
  bool read(const QString &key, const QString &value, int line, ProblemList &problems);
  const QuizSettings &settings() const { return m_settings; }

 private:
  enum class Key { Order, Feedback, Hint, Attempts, Time, Marks };
  static const QHash<QString, Key> &keys();
  // The problem with `value` for `key`; empty when the value is good and
  // set.
  QString apply(Key key, const QString &value, int line);
  bool readMarks(const QString &value);

  QuizSettings m_settings;
  QHash<Key, int> m_lines;  // where each key was set
};
