// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_digest.h"
#include "core/vocabulary/embedded_content.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QStringList contentDigest(const Content &content) {
  QStringList lines{u"Заглавие: "_s + content.title};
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
