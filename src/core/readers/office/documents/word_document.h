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

// A Word document (.docx, as Word, LibreOffice Writer and Google Docs save
// one), read as Word shows it: the text of deleted revisions and of hidden
// runs is left out, that of inserted ones kept; a cell's paragraphs and
// line breaks are its lines; pictures, text boxes, field codes and
// comments are passed over. Its paragraphs and tables go to a
// DocumentSheet.
class WordDocument {
 public:
  // The sheet of the document's quiz table, or nothing when the archive
  // holds no Word document: its list of content types names none.
  static std::optional<Sheet> sheetOf(ZipArchive &zip);
  // The sheet of the quiz table in the document's main part, its styles
  // `styles`.
  static Sheet read(const QByteArray &documentXml, const TextStyles &styles);

 private:
  struct Paragraph {
    QString text;
    bool heading = false;
    bool allBold = true;  // so far, over its runs with text
    bool hasText = false;
  };

  struct RunProperties {
    int bold = -1;  // -1 when the run leaves it to its styles
    int hidden = -1;
    QString style;
  };

  WordDocument(XmlWalker &walker, const TextStyles &styles, DocumentSheet &sheet)
      : m_walker(walker), m_styles(styles), m_sheet(sheet) {}

  // Reads the paragraphs and tables inside the element just started.
  void readBlocks();
  void readTable();
  void readRow();
  QString readCell(qint64 &span);
  Paragraph readParagraph();
  void readParagraphProperties(Paragraph &paragraph, QString &style);
  void readRun(Paragraph &paragraph, const QString &style);
  RunProperties readRunProperties();
  // Appends the text of the w:t element just started.
  void readText(QString &text);
  // Whether the element just started holds nothing Word shows.
  bool isPassedOver() const;
  // Whether the row, its properties just started, was deleted as a
  // revision or is hidden; `gridBefore` is set to the columns it leaves
  // empty before its first cell.
  bool readRowProperties(qint64 &gridBefore);

  XmlWalker &m_walker;
  const TextStyles &m_styles;
  DocumentSheet &m_sheet;
};
