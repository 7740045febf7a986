// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/package/xml_markup_check.h"

#include <QList>
#include <QLocale>
#include <algorithm>
#include <cstring>
#include <utility>

#include "core/model/limits.h"
#include "core/readers/reader_log.h"

namespace {

// Qt's reader takes UTF-16 and UTF-32 by their byte order marks or by the
// zero bytes around the first '<'; and it follows an encoding the XML
// declaration names. Every spreadsheet program writes UTF-8.
bool isUtf8(QByteArrayView xml) {
  const QByteArrayView head = xml.first(std::min<qsizetype>(xml.size(), 4));
  if (head.contains('\0') || head.startsWith("\xFE\xFF") || head.startsWith("\xFF\xFE")) return false;
  QByteArrayView rest = xml.startsWith("\xEF\xBB\xBF") ? xml.sliced(3) : xml;
  if (!rest.startsWith("<?xml")) return true;
  const qsizetype end = rest.indexOf("?>");
  const QByteArray declaration = rest.first(end < 0 ? rest.size() : end).toByteArray().toLower();
  const qsizetype encoding = declaration.indexOf("encoding");
  if (encoding < 0) return true;
  const QByteArray named = declaration.mid(encoding + 8).simplified().replace(" ", "");
  for (const char *utf8 : {"=\"utf-8\"", "='utf-8'", "=\"utf8\"", "='utf8'"}) {
    if (named.startsWith(utf8)) return true;
  }
  return false;
}

// Refuses a part, telling the maintainer's log the bound it passed.
bool refused(const char *bound) {
  qCDebug(readerLog) << "XML part refused:" << bound;
  return false;
}

// The markup at `markup` that is no element, "<!" or "<?": comments, CDATA
// sections and processing instructions, as the text that closes each;
// nothing for a document type or what else no part holds.
QByteArrayView closingOf(QByteArrayView markup) {
  if (markup.startsWith("<?")) return "?>";
  if (markup.startsWith("<!--")) return "-->";
  if (markup.startsWith("<![CDATA[")) return "]]>";
  return {};
}

// Walks the elements' tags, counting the attributes of each and the
// namespaces declared by the elements still open.
class TagScan {
 public:
  explicit TagScan(QByteArrayView xml) : m_xml(xml) {}

  bool run() {
    // A character or entity reference costs the reader as much as a tag.
    m_markup = std::count(m_xml.cbegin(), m_xml.cend(), '&');
    qsizetype text = 0;  // where the text after the last markup begins
    for (qsizetype at; (at = m_xml.indexOf('<', text)) >= 0; text = at) {
      if (++m_markup > QuizFileLimits::kMaxXmlMarkup) return crowd();
      if (at - text > QuizFileLimits::kMaxXmlTextBytes) return refused("a text between tags longer than any cell's");
      const char next = at + 1 < m_xml.size() ? m_xml.at(at + 1) : '\0';
      if (next == '!' || next == '?') {
        const QByteArrayView closing = closingOf(m_xml.sliced(at));
        if (closing.isEmpty()) return refused("a document type declaration");
        const qsizetype end = m_xml.indexOf(closing, at + 2);
        if (end < 0 || end - at > QuizFileLimits::kMaxXmlTextBytes)
          return refused("a comment, CDATA section or processing instruction left open or past the bound of a text");
        at = end + closing.size();
      } else if (!tag(at, next == '/')) {
        return false;
      }
    }
    if (m_xml.size() - text > QuizFileLimits::kMaxXmlTextBytes)
      return refused("a text after the last tag longer than any cell's");
    return true;
  }

  // Whether run() stopped at the count of markup.
  bool crowded() const { return m_crowded; }

 private:
  bool crowd() {
    m_crowded = true;
    return refused("more tags, attributes and references than a part may hold");
  }

  // Reads the tag at `at` and moves `at` past it; false when it is past a
  // bound.
  bool tag(qsizetype &at, bool isEnd) {
    const qsizetype last = std::min(m_xml.size(), at + QuizFileLimits::kMaxXmlTagBytes);
    int attributes = 0;
    int namespaces = 0;
    for (qsizetype i = at + 1; i < last; ++i) {
      const char c = m_xml.at(i);
      if (c == '"' || c == '\'') {
        i = m_xml.indexOf(c, i + 1);  // a value may hold '>' and '='
        if (i < 0) return refused("an attribute's value left open");
      } else if (c == '=') {
        ++attributes;
        namespaces += declaresNamespace(at, i) ? 1 : 0;
      } else if (c == '>') {
        at = i + 1;
        m_markup += attributes;
        if (attributes > QuizFileLimits::kMaxXmlAttributes)
          return refused("an element of more attributes than any part's");
        if (m_markup > QuizFileLimits::kMaxXmlMarkup) return crowd();
        return nest(isEnd, m_xml.at(i - 1) == '/', namespaces);
      }
    }
    return refused("a tag longer than any part's, or left open");
  }

  // Whether the attribute whose '=' stands at `equals` is xmlns or xmlns:x.
  bool declaresNamespace(qsizetype start, qsizetype equals) const {
    qsizetype end = equals;
    while (end > start && isBlank(m_xml.at(end - 1))) --end;
    qsizetype name = end;
    while (name > start && !isBlank(m_xml.at(name - 1))) --name;
    return end - name >= 5 && std::memcmp(m_xml.data() + name, "xmlns", 5) == 0;
  }

  static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

  // Keeps the namespaces declared by the open elements: only the elements
  // that declare some are remembered, so a deep part costs nothing.
  bool nest(bool isEnd, bool isEmpty, int namespaces) {
    if (isEnd) {
      if (!m_declaring.isEmpty() && m_declaring.constLast().first == m_depth)
        m_inForce -= m_declaring.takeLast().second;
      m_depth = std::max<qint64>(0, m_depth - 1);
      return true;
    }
    if (namespaces > QuizFileLimits::kMaxXmlAttributes - m_inForce)
      return refused("more namespaces in force than any part declares");
    if (!isEmpty && namespaces > 0) {
      m_declaring.append({m_depth + 1, namespaces});
      m_inForce += namespaces;
    }
    m_depth += isEmpty ? 0 : 1;
    return true;
  }

  const QByteArrayView m_xml;
  QList<std::pair<qint64, int>> m_declaring;  // an open element's depth, its declarations
  qint64 m_depth = 0;
  int m_inForce = 0;
  qsizetype m_markup = 0;  // references, and tags, attributes, comments and the like so far
  bool m_crowded = false;
};

}  // namespace

MarkupCheck checkMarkup(QByteArrayView xml) {
  if (!isUtf8(xml)) {
    refused("not UTF-8");
    return MarkupCheck::Unbounded;
  }
  TagScan scan(xml);
  if (scan.run()) return MarkupCheck::Bounded;
  return scan.crowded() ? MarkupCheck::Crowded : MarkupCheck::Unbounded;
}

QString maxMarkupShown() {
  return QLocale(QLocale::Bulgarian, QLocale::Bulgaria).toString(qlonglong(QuizFileLimits::kMaxXmlMarkup));
}
