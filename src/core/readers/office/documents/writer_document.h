// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/readers/office/documents/text_styles.h"
#include "core/readers/office/package/sheet.h"

class DocumentSheet;
class XmlWalker;
class ZipArchive;

// A LibreOffice Writer (OpenDocument) text document (.odt), read from its
// content.xml as Writer shows it: the text of deleted revisions (kept
// apart, in the list of tracked changes) and hidden text are left out;
// a cell's paragraphs, list items and line breaks are its lines; notes,
// comments, drawings and text frames are passed over. Its paragraphs and
// tables go to a DocumentSheet.
class WriterDocument {
 public:
  // The sheet of the document's quiz table, or nothing when the archive is
  // no OpenDocument text.
  static std::optional<Sheet> sheetOf(ZipArchive &zip);
  // The sheet of the quiz table in the document's content.xml.
  static Sheet read(const QByteArray &contentXml);

 private:
  struct Paragraph {
    QString text;
    bool heading = false;
    bool allBold = true;  // so far, over its text
    bool hasText = false;
  };

  WriterDocument(XmlWalker &walker, DocumentSheet &sheet) : m_walker(walker), m_sheet(sheet) {}

  void readStyles();
  // Reads the paragraphs and tables inside the element just started: into
  // `cell`, one line each, or, without one, to the sheet.
  void readBlocks(QString *cell);
  void readTable();
  void readRow();
  Paragraph readParagraph();
  // The text inside the element just started, bold or not as `bold` says
  // unless a style inside says otherwise.
  void readInline(Paragraph &paragraph, bool bold);
  // Whether the element just started holds nothing Writer shows.
  bool isPassedOver() const;

  XmlWalker &m_walker;
  DocumentSheet &m_sheet;
  TextStyles m_styles;
};
