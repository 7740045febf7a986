/*
 * Walks XML as a flat stream of start, end and text events over QXmlStreamReader, and keeps the
 * element depth so that callers can skip whole subtrees. A DTD, malformed markup, a cancelled read
 * or nesting past QuizFileLimits::kMaxXmlDepth makes the walker failed for good, and next() then
 * returns false.
 */
#include "core/readers/xml_walker.h"

#include "core/readers/read_cancellation.h"
#include "core/readers/xml_markup_check.h"
#include "core/vocabulary/limits.h"

// Markup past the bounds is refused before the reader parses any of it.
XmlWalker::XmlWalker(const QByteArray &xml) : XmlWalker(xml, isBoundedMarkup(xml)) {}

// Markup outside the bounds gives the reader no bytes and starts the walker failed, so next()
// returns false at once.
XmlWalker::XmlWalker(const QByteArray &xml, bool bounded)
    : m_reader(bounded ? xml : QByteArray()), m_failed(!bounded) {}

bool XmlWalker::next() {
  // The depth falls only on the call after an end element. While that end element is current, the
  // depth is still the one its start element had.
  if (m_leaving) {
    --m_depth;
    m_leaving = false;
  }
  while (!m_failed) {
    if (ReadCancellation::requested()) {
      m_failed = true;
      break;
    }
    switch (m_reader.readNext()) {
      case QXmlStreamReader::StartElement:
        m_failed = ++m_depth > QuizFileLimits::kMaxXmlDepth;
        return !m_failed;
      case QXmlStreamReader::EndElement:
        m_leaving = true;
        return true;
      case QXmlStreamReader::Characters:
        return true;
      case QXmlStreamReader::DTD:
      case QXmlStreamReader::Invalid:
        m_failed = true;
        break;
      case QXmlStreamReader::EndDocument:
        return false;
      default:
        break;
    }
  }
  return false;
}

QStringView XmlWalker::attribute(QStringView name) const {
  for (const QXmlStreamAttribute &attribute : m_reader.attributes()) {
    if (attribute.name() == name)
      return attribute.value();
  }
  return {};
}

// Consumes events until the element now open ends, judged against the depth it was entered at.
void XmlWalker::skipElement() {
  const int depth = m_depth;
  while (next()) {
    if (endsAt(depth))
      return;
  }
}
