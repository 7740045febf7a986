// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/text/quiz_settings_reader.h"

#include <QRegularExpression>

#include "core/readers/problem_list.h"
#include "core/readers/text/text_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The whole number `text` holds when it lies in [low, high]; 0 otherwise.
int wholeNumberIn(const QString &text, int low, int high) {
  // At most three digits, so toInt cannot overflow, and signs, blanks and fractions fail. "007"
  // passes as 7. Every caller asks for a low bound of 1 or more, so 0 can mean failure.
  static const QRegularExpression digits(u"^\\d{1,3}$"_s);
  if (!digits.match(text).hasMatch()) return 0;
  const int number = text.toInt();
  return number >= low && number <= high ? number : 0;
}

// The name a key has in its problems, as the teacher writes it.
QString keyName(int key) {
  // Indexed by int(Key), so the order must follow the Key enum. An index outside the list gives an
  // empty name.
  static const QStringList names = {u"Подредба"_s, u"Обратна връзка"_s, u"Подсказка"_s, u"Опити"_s,
                                    u"Време"_s,    u"Оценки"_s,         u"Ученици"_s,   u"Удостоверение"_s};
  return names.value(key);
}

}  // namespace

const QHash<QString, QuizSettingsReader::Key> &QuizSettingsReader::keys() {
  // The map keys are lower case, and lookups only simplify the key, so callers must case-fold it
  // first.
  static const QHash<QString, Key> keys = {{u"подредба"_s, Key::Order},    {u"обратна връзка"_s, Key::Feedback},
                                           {u"подсказка"_s, Key::Hint},    {u"опити"_s, Key::Attempts},
                                           {u"време"_s, Key::Time},        {u"оценки"_s, Key::Marks},
                                           {u"ученици"_s, Key::ClassList}, {u"удостоверение"_s, Key::Authority}};
  return keys;
}

bool QuizSettingsReader::isKey(const QString &key) { return keys().contains(key.simplified()); }

bool QuizSettingsReader::read(const QString &key, const QString &value, int line, ProblemList &problems) {
  const auto found = keys().constFind(key.simplified());
  if (found == keys().cend()) return false;
  const QString name = keyName(int(*found));
  // m_lines gets only keys whose value was accepted. So a key with a bad value may be written
  // again without a "second row" problem, and a good key set twice keeps its first value.
  if (m_lines.contains(*found)) {
    problems.add(line, u"Втори ред „%1“: той вече е на ред %2. Оставете само един."_s.arg(
                           name, QString::number(m_lines.value(*found))));
    return false;
  }
  // The problem quotes the value simplified, with its blanks collapsed.
  const QString problem = apply(*found, value, line);
  if (!problem.isEmpty()) {
    problems.add(line, u"„%1“ не може да е %2: %3"_s.arg(name, quoted(value.simplified()), problem));
    return false;
  }
  m_lines.insert(*found, line);
  return true;
}

QString QuizSettingsReader::apply(Key key, const QString &written, int line) {
  // A file's name keeps its capitals: a school's server may tell them apart.
  if (key == Key::ClassList) return applyClassList(written.trimmed(), line);
  if (key == Key::Authority) return applyAuthority(written.trimmed(), line);
  const QString value = written.simplified().toCaseFolded();
  switch (key) {
    // Both return above; they are listed so the switch names every key.
    case Key::ClassList:
    case Key::Authority:
      break;
    case Key::Order:
      if (value == u"азбучна"_s)
        m_settings.order = ListOrder::Alphabetical;
      else if (value == u"разбъркана"_s)
        m_settings.order = ListOrder::Shuffled;
      else
        return u"напишете „азбучна“ или „разбъркана“."_s;
      return {};
    case Key::Feedback:
      if (value == u"пълна"_s)
        m_settings.feedback = Feedback::Full;
      else if (value == u"оценка"_s)
        m_settings.feedback = Feedback::GradeOnly;
      else if (value == u"без"_s)
        m_settings.feedback = Feedback::None;
      else
        return u"напишете „пълна“, „оценка“ или „без“."_s;
      // Only Feedback records its line in the settings.
      m_settings.feedbackLine = line;
      return {};
    case Key::Hint:
      if (value == u"да"_s)
        m_settings.hintAllowed = true;
      else if (value == u"не"_s)
        m_settings.hintAllowed = false;
      else
        return u"напишете „да“ или „не“."_s;
      return {};
    case Key::Attempts:
      // On a bad value, attempts is left at 0, which also signals the problem.
      m_settings.attempts = wholeNumberIn(value, 1, 99);
      return m_settings.attempts ? QString() : u"напишете цяло число от 1 до 99, например „1“."_s;
    case Key::Time:
      m_settings.minutes = wholeNumberIn(value, 1, 240);
      return m_settings.minutes ? QString() : u"напишете цяло число минути от 1 до 240, например „40“."_s;
    case Key::Marks:
      // readMarks gets the case-folded, simplified value, so the words are split by single spaces.
      return readMarks(value) ? QString()
                              : u"напишете четири цели процента от 1 до 100 във възходящ ред, например "
                                "„50 63 75 88“: най-ниските за Среден 3, Добър 4, Много добър 5 и Отличен 6."_s;
  }
  return {};
}

QString QuizSettingsReader::applyClassList(const QString &file, int line) {
  if (file.isEmpty()) return u"напишете името на файла със списъка на класа, например „7б.csv“."_s;
  m_settings.classList.file = file;
  m_settings.classList.line = line;
  return {};
}

QString QuizSettingsReader::applyAuthority(const QString &file, int line) {
  if (file.isEmpty()) return u"напишете името на файла с удостоверението на училището (PEM), например „училище.pem“."_s;
  m_settings.authority.file = file;
  m_settings.authority.line = line;
  return {};
}

bool QuizSettingsReader::readMarks(const QString &value) {
  const QStringList words = value.split(u' ', Qt::SkipEmptyParts);
  // Exactly four words, or the scale is refused.
  if (words.size() != 4) return false;
  MarkScale scale;
  int previous = 0;
  for (int i = 0; i < 4; ++i) {
    // Each bound starts one above the previous percent and a '%' is dropped. For "50 63% 75 88",
    // 50 must lie in [1,100], then 63 in [51,100], 75 in [64,100] and 88 in [76,100]. "50 50 75
    // 88" fails on the second 50.
    const int percent = wholeNumberIn(QString(words.at(i)).remove(u'%'), previous + 1, 100);
    if (percent == 0) return false;
    scale.lowestPercents[i] = previous = percent;
  }
  // The scale is stored only when all four percents pass; a failed read leaves the earlier marks
  // as they were.
  m_settings.marks = scale;
  return true;
}
