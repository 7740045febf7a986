// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/gift/question_names.h"

#include "core/readers/text/text_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kStartChars = 40;

// A word cut short at the end is kept only when the text has no blank to
// cut at before it.
constexpr qsizetype kShortestStart = kStartChars / 2;

QString ownName(const QString &title, const QString &text, const QString &fileName, qsizetype index, qsizetype count) {
  if (!title.isEmpty()) return title;
  if (count == 1) return fileName;
  if (!text.isEmpty()) return startOfText(text);
  return u"%1 (въпрос %2)"_s.arg(fileName, QString::number(index + 1));
}

}  // namespace

QStringList questionNames(const QStringList &titles, const QStringList &texts, const QString &fileName) {
  QStringList distinct;
  for (qsizetype i = 0; i < titles.size(); ++i) {
    const QString name = ownName(titles.at(i), texts.value(i), fileName, i, titles.size());
    QString candidate = name;
    for (int copy = 2; distinct.contains(candidate); ++copy) candidate = u"%1 (%2)"_s.arg(name, QString::number(copy));
    distinct.append(candidate);
  }
  return distinct;
}

QString startOfText(const QString &text) {
  const QString line = text.simplified();
  if (characterCount(line) <= kStartChars) return line;
  // Up to the character after the limit, so that a word ending there stays whole.
  QString start = line.left(kStartChars + 1);
  const qsizetype blank = start.lastIndexOf(u' ');
  start.truncate(blank >= kShortestStart ? blank : kStartChars);
  if (start.back().isHighSurrogate()) start.chop(1);
  while (!start.isEmpty() && (start.back().isPunct() || start.back().isSpace())) start.chop(1);
  return start + u'…';
}
