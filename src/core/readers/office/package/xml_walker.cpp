// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/package/xml_walker.h"

#include <algorithm>

#include "core/model/limits.h"
#include "core/readers/reader_log.h"
#include "core/readers/text/read_cancellation.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What the reader is given at a time: it decodes all it is given at once,
// so a part given whole would cost its size twice over again.
constexpr qsizetype kChunkBytes = 64 * 1024;

}  // namespace

// Markup past the bounds is refused before the reader parses any of it.
XmlWalker::XmlWalker(const QByteArray &xml)
    : m_xml(xml), m_markup(checkMarkup(xml)), m_failed(m_markup != MarkupCheck::Bounded) {
  if (!m_failed) giveChunk();
}

void XmlWalker::fail(const QString &why) {
  m_failed = true;
  qCDebug(readerLog).noquote() << "XML part refused:" << why;
}

void XmlWalker::giveChunk() {
  const qsizetype size = std::min(kChunkBytes, m_xml.size() - m_given);
  m_reader.addData(m_xml.sliced(m_given, size));
  m_given += size;
}

bool XmlWalker::next() {
  if (m_leaving) {
    --m_depth;
    m_leaving = false;
  }
  while (!m_failed) {
    if (ReadCancellation::requested()) {
      fail(u"reading cancelled"_s);
      break;
    }
    switch (m_reader.readNext()) {
      case QXmlStreamReader::StartElement:
        if (++m_depth > QuizFileLimits::kMaxXmlDepth)
          fail(u"elements nested deeper than %1"_s.arg(QuizFileLimits::kMaxXmlDepth));
        return !m_failed;
      case QXmlStreamReader::EndElement:
        m_leaving = true;
        return true;
      case QXmlStreamReader::Characters:
        return true;
      case QXmlStreamReader::Invalid:
        if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && m_given < m_xml.size()) {
          giveChunk();
          break;
        }
        fail(u"line %1, column %2: %3"_s.arg(m_reader.lineNumber())
                 .arg(m_reader.columnNumber())
                 .arg(m_reader.errorString()));
        break;
      case QXmlStreamReader::DTD:
        fail(u"a document type declaration"_s);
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
    if (attribute.name() == name) return attribute.value();
  }
  return {};
}

void XmlWalker::skipElement() {
  const int depth = m_depth;
  while (next()) {
    if (endsAt(depth)) return;
  }
}
