// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

#include "core/readers/office/package/xml_markup_check.h"

// Walks the XML of a spreadsheet part one element or text at a time, as
// Qt's stream reader reads it, and refuses what a sheet never needs and a
// hostile file would use: a document type declaration (the only place
// entities can be declared, so none is ever expanded), elements nested
// deeper than QuizFileLimits::kMaxXmlDepth, and the markup that
// checkMarkup() finds unbounded or crowded.
class XmlWalker {
 public:
  explicit XmlWalker(const QByteArray &xml);

  // Moves to the next start of an element, end of an element or text;
  // false at the end of the document or at a fault.
  bool next();
  bool failed() const { return m_failed; }
  // Whether it failed at once, for a part crowded with more markup than
  // any quiz needs (see checkMarkup()).
  bool isCrowded() const { return m_markup == MarkupCheck::Crowded; }

  // Names are local names, whatever the namespace prefix.
  bool isStart() const { return m_reader.isStartElement(); }
  bool isStart(QStringView name) const { return m_reader.isStartElement() && m_reader.name() == name; }
  bool isEnd(QStringView name) const { return m_reader.isEndElement() && m_reader.name() == name; }
  // Whether the element at `depth` (see depth()) ends here.
  bool endsAt(int depth) const { return m_reader.isEndElement() && m_depth == depth; }
  bool isText() const { return m_reader.isCharacters(); }
  QStringView text() const { return m_reader.text(); }
  // The attribute of the element just started, by its local name.
  QStringView attribute(QStringView name) const;
  // How deep the element just started or ended stands: the root is 1.
  int depth() const { return m_depth; }
  // Moves past the end of the element just started.
  void skipElement();

 private:
  // Gives the reader the next bytes of the part.
  void giveChunk();
  // Stops the walk, telling the maintainer's log why.
  void fail(const QString &why);

  const QByteArray m_xml;
  qsizetype m_given = 0;
  QXmlStreamReader m_reader;
  int m_depth = 0;
  bool m_leaving = false;
  const MarkupCheck m_markup;
  bool m_failed;
};
