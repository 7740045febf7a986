// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_digest.h"
#include "core/model/embedded_content.h"

#include <QFileInfo>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QStringList contentDigest(const Content &content) {
  QStringList lines{u"Заглавие: "_s + content.title};
  // The embedded test's instructions stand as the one word "вградените", so a case need not spell
  // them out; other instructions are copied before the replace because `content` is const, and
  // each CR LF becomes ⏎ so the instructions stay on one digest line.
  lines << u"Указания: "_s + (content.instructions == embeddedContent().instructions
                                   ? u"вградените"_s
                                   : QString(content.instructions).replace(u"\r\n"_s, u"⏎"_s));
  for (const QuizItem &item : content.items) {
    QString line = item.phrase + u" = "_s + item.meaning;
    for (const QString &explanation : item.explanation)
      line += u" | "_s + explanation;
    if (!item.picture.isEmpty())
      line += u" ["_s + QFileInfo(item.picture).fileName() + u']';
    lines << line;
  }
  for (const QString &distractor : content.distractors)
    lines << u"- "_s + distractor;
  return lines;
}

QStringList outcomeOf(const QuizFile &read) {
  // A usable file is judged by its first quiz alone; any later quizzes do not show in the outcome.
  if (read.isUsable())
    return contentDigest(read.quizzes.first());
  QStringList problems;
  for (const Problem &problem : read.problems)
    problems << u"%1: %2"_s.arg(problem.line).arg(problem.message);
  return problems;
}

QString outcomeMismatch(const QuizFile &read, const QStringList &expected) {
  const QStringList outcome = outcomeOf(read);
  if (read.isUsable())
    return outcome == expected ? QString() : u"the quiz\n"_s + outcome.join(u'\n');
  // Every entry but the last is a line number and the last is a piece of the message. For expected
  // {"3", "5", "empty"}, problems must exist starting "3:" and "5:", each holding "empty". The
  // added ':' keeps "1" from matching "12: …".
  for (const QString &line : expected.first(expected.size() - 1)) {
    const bool said = std::any_of(outcome.cbegin(), outcome.cend(), [&](const QString &problem) {
      return problem.startsWith(line + u':') && problem.contains(expected.last());
    });
    if (!said)
      return u"nothing on line %1 in\n"_s.arg(line) + outcome.join(u'\n');
  }
  return {};
}
