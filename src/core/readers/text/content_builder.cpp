// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The text room: quiz text decoded (UTF-8, UTF-16, Windows-1251), table rows, the table reader with its field rules and
// content builder, and the request to stop a read.
#include "core/readers/text/content_builder.h"

#include "core/model/counted_noun.h"
#include "core/model/embedded_content.h"
#include "core/model/limits.h"
#include "core/readers/problem_list.h"
#include "core/readers/text/text_rules.h"

using namespace Qt::Literals::StringLiterals;

// Passes the count already held, so with kMaxItems items the next call is refused. m_limitPassed
// is shared with roomForDistractor, so once either limit is passed both keep returning false.
bool ContentBuilder::roomForItem(int line) {
  return hasRoom(m_content.items.size(), QuizFileLimits::kMaxItems, line, u"Изразите със значение"_s);
}

bool ContentBuilder::roomForDistractor(int line) {
  return hasRoom(m_content.distractors.size(), QuizFileLimits::kMaxDistractors, line, u"Подвеждащите значения"_s);
}

// A repeated phrase or meaning is only reported; the item is still appended. Phrases and meanings
// are checked in separate maps, so a phrase equal to some meaning is no clash.
void ContentBuilder::addItem(int line, const QuizItem &item) {
  checkUnique(m_phraseLines, line, item.phrase, u"Изразът"_s);
  checkUnique(m_meaningLines, line, item.meaning, u"Значението"_s);
  m_content.items.append(item);
}

void ContentBuilder::addDistractor(int line, const QString &meaning) {
  // Shares m_meaningLines with addItem, so a distractor that matches an item's meaning, or another
  // distractor, is reported.
  checkUnique(m_meaningLines, line, meaning, u"Значението"_s);
  m_content.distractors.append(meaning);
}

Content ContentBuilder::finish(int line) {
  // Refused items count toward the minimum. For example, with 2 items kept, 1 refused and a
  // minimum of 3, nothing is reported here.
  if (m_content.items.size() + m_refused < QuizFileLimits::kMinItems)
    m_problems.add(line, u"В теста има %1 със значение, а трябват поне %2: добавете още."_s.arg(
                             counted(m_content.items.size(), u"израз"_s, u"израза"_s),
                             QString::number(QuizFileLimits::kMinItems)));
  if (m_instructionLines.isEmpty()) {
    m_content.instructions = embeddedContent().instructions;
  } else {
    // Each kept line, the last included, ends in CR LF.
    for (const QString &instructionLine : std::as_const(m_instructionLines))
      m_content.instructions += instructionLine + u"\r\n"_s;
  }
  return m_content;
}

void ContentBuilder::checkUnique(QHash<QString, int> &seen, int line, const QString &text, const QString &what) {
  // "  Big   Dog " and "big dog" give the same key, so they count as the same text.
  const QString key = text.simplified().toCaseFolded();
  const auto found = seen.constFind(key);
  if (found == seen.cend()) {
    // The map keeps the first line a text was seen on, so every later repeat names that first
    // line.
    seen.insert(key, line);
    return;
  }
  m_problems.add(line,
                 u"%1 %2 вече е на ред %3: махнете единия от двата реда или ги направете различни "
                 "(не стига разлика само в главни и малки букви или в интервалите)."_s.arg(
                     what, quoted(text), QString::number(found.value())));
}

bool ContentBuilder::hasRoom(qsizetype count, int limit, int line, const QString &what) {
  if (m_limitPassed || count >= limit) {
    // Only the first row past a limit gets this message; later calls just return false.
    if (!m_limitPassed)
      m_problems.add(line,
                     u"%1 стават повече от %2 от този ред нататък: махнете излишните или разделете "
                     "теста на два."_s.arg(what, QString::number(limit)));
    m_limitPassed = true;
    return false;
  }
  return true;
}
