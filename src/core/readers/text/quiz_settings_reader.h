// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include "core/model/quiz_settings.h"

class ProblemList;

// Reads the rows a teacher writes into a quiz to give it as an exam, a key
// and its value, whichever kind of file holds them:
//   Подредба        азбучна | разбъркана
//   Обратна връзка  пълна | оценка | без
//   Подсказка       да | не
//   Опити           a whole number 1–99
//   Време           whole minutes 1–240
//   Оценки          four rising whole percents, e.g. "50 63 75 88"
//   Ученици         the class list's file, next to the quiz's or below it
//   Удостоверение   a file of the certificates (PEM) of the school's own
//                   certificate authority, which the hand-in's server may
//                   have its certificate from
// Keys and values in any case, the keys in Bulgarian alone: an English
// vocabulary quiz may hold the words "time" or "hint" as phrases. The
// class list and the certificates are read with the quiz file, which names
// their files relative to its own folder. A bad value, or a key set twice, is a problem on its
// line that names what is allowed.
class QuizSettingsReader {
 public:
  // Whether `key` (case-folded, without a colon) is one of the keys above.
  static bool isKey(const QString &key);
  // Reads one row; false, with a problem on `line`, when it is not good.
  bool read(const QString &key, const QString &value, int line, ProblemList &problems);
  const QuizSettings &settings() const { return m_settings; }

 private:
  enum class Key { Order, Feedback, Hint, Attempts, Time, Marks, ClassList, Authority };
  static const QHash<QString, Key> &keys();
  // The problem with `value` for `key`; empty when the value is good and
  // set.
  QString apply(Key key, const QString &written, int line);
  bool readMarks(const QString &value);
  QString applyClassList(const QString &file, int line);
  QString applyAuthority(const QString &file, int line);

  QuizSettings m_settings;
  QHash<Key, int> m_lines;  // where each key was set
};
