// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/gift/gift_text.h"

#include <libxml/HTMLparser.h>

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Entities are short; a '&' without ';' soon after is text.
constexpr qsizetype kMaxEntityLength = 10;

// Tags that end a line, and tags whose block begins on a line of its own.
const QStringList kLineEndingTags = {u"br"_s,  u"/p"_s,  u"/div"_s, u"/li"_s, u"/tr"_s, u"/h1"_s,
                                     u"/h2"_s, u"/h3"_s, u"/h4"_s,  u"/h5"_s, u"/h6"_s};
const QStringList kBlockTags = {u"p"_s,  u"div"_s, u"li"_s, u"tr"_s, u"h1"_s,
                                u"h2"_s, u"h3"_s,  u"h4"_s, u"h5"_s, u"h6"_s};

// The name of the tag that `tag` (the text between '<' and '>') opens or,
// with a leading '/', closes.
QString tagName(QStringView tag) {
  qsizetype end = tag.startsWith(u'/') ? 1 : 0;
  while (end < tag.size() && tag.at(end).isLetterOrNumber()) ++end;
  return tag.left(end).toString().toLower();
}

// Text gathered from HTML, a line at a time: blanks collapse, and no line
// begins with one.
class FlowingText {
 public:
  void addTag(const QString &name) {
    if (kLineEndingTags.contains(name) || (kBlockTags.contains(name) && !atLineStart())) {
      breakLine();
      m_afterTagBreak = m_text.size();
    }
  }
  // A line break of the text, where it counts: one right after a tag's
  // break is the same break written twice ("</p>" and the end of the line).
  void addLineBreak() {
    if (m_text.size() != m_afterTagBreak) breakLine();
  }
  void add(QChar c) {
    if (!c.isSpace())
      m_text += c;
    else if (!atLineStart() && !m_text.endsWith(u' '))
      m_text += u' ';
  }
  const QString &text() const { return m_text; }

 private:
  bool atLineStart() const { return m_text.isEmpty() || m_text.endsWith(u'\n'); }
  void breakLine() { m_text += u'\n'; }

  QString m_text;
  qsizetype m_afterTagBreak = -1;
};

// HTML without its tags, each blank or run of blanks one space, and line
// breaks where the tags break lines, and where the text does when
// `keepLineBreaks`.
QString withoutTags(const QString &html, bool keepLineBreaks) {
  FlowingText text;
  // Where the next '>' stands, found once for each stretch so that a text
  // full of '<' costs no more than one pass.
  qsizetype close = -1;
  for (qsizetype i = 0; i < html.size(); ++i) {
    const QChar c = html.at(i);
    if (c == u'<' && close < i) {
      close = html.indexOf(u'>', i);
      if (close < 0) close = html.size();
    }
    const bool isTag = c == u'<' && close < html.size() && close > i + 1 &&
                       (html.at(i + 1).isLetter() || html.at(i + 1) == u'/' || html.at(i + 1) == u'!');
    if (isTag) {
      text.addTag(tagName(QStringView(html).mid(i + 1, close - i - 1)));
      i = close;
    } else if (c == u'\n' && keepLineBreaks) {
      text.addLineBreak();
    } else {
      text.add(c);
    }
  }
  return text.text();
}

// The character an entity's name (between '&' and ';') stands for, or an
// empty string. Named entities are HTML's own, from libxml2's table; a
// non-breaking space is a plain one in a list of phrases, and "&apos;",
// which HTML 4 lacks, is written by every XML tool.
QString entityText(QStringView name) {
  if (name == u"nbsp") return u" "_s;
  if (name == u"apos") return u"'"_s;
  if (!name.startsWith(u'#')) {
    const htmlEntityDesc *entity = htmlEntityLookup(reinterpret_cast<const xmlChar *>(name.toLatin1().constData()));
    return entity == nullptr ? QString() : QString(QChar(char16_t(entity->value)));
  }
  const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
  bool ok = false;
  const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
  if (!ok || code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return {};
  const char32_t codePoint = code;
  return QString::fromUcs4(&codePoint, 1);
}

// The ';' that ends an entity beginning at `i`, or -1.
qsizetype entityEnd(const QString &text, qsizetype i) {
  if (text.at(i) != u'&') return -1;
  const qsizetype found = QStringView(text).mid(i + 1, kMaxEntityLength).indexOf(u';');
  return found < 0 ? -1 : i + 1 + found;
}

QString withEntitiesDecoded(const QString &text) {
  QString decoded;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype semicolon = entityEnd(text, i);
    const QString entity = semicolon > i + 1 ? entityText(QStringView(text).mid(i + 1, semicolon - i - 1)) : QString();
    if (entity.isEmpty()) {
      decoded += text.at(i);
    } else {
      decoded += entity;
      i = semicolon;
    }
  }
  return decoded;
}

}  // namespace

qsizetype findUnescaped(QStringView text, QStringView token, qsizetype from) {
  // The whole token is compared only where its first character stands: the
  // readers search whole files, hostile ones among them.
  const QChar first = token.front();
  for (qsizetype i = from; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\\')
      ++i;
    else if (c == first && text.sliced(i).startsWith(token))
      return i;
  }
  return -1;
}

QString unescapeGift(QStringView text) {
  static const QString escaped = u"~=#{}:\\"_s;
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
    if (text.at(i) == u'\\' && next == u'n') {
      plain += u'\n';
      ++i;
    } else if (text.at(i) == u'\\' && !next.isNull() && escaped.contains(next)) {
      plain += next;
      ++i;
    } else {
      plain += text.at(i);
    }
  }
  return plain;
}

QString plainTextFromHtml(const QString &html, bool keepLineBreaks) {
  QStringList lines = withEntitiesDecoded(withoutTags(html, keepLineBreaks)).split(u'\n');
  for (QString &line : lines) line = line.trimmed();
  return lines.join(u'\n');
}

QString shownGiftText(const QString &text, GiftFormat format) {
  switch (format) {
    case GiftFormat::Plain:
      return text;
    case GiftFormat::Moodle:
      return plainTextFromHtml(text, true);
    case GiftFormat::Html:
      return plainTextFromHtml(text, false);
  }
  Q_UNREACHABLE();
}
