// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "core/readers/office/package/sheet.h"

class SheetBuilder;
class XmlWalker;

// Reads the sheet that holds the quiz (see SheetChoice) from content.xml
// of a LibreOffice Calc (OpenDocument) spreadsheet. A cell's text is its
// paragraphs as Calc shows them (numbers and dates as formatted, results
// of formulas), one line each; comments on a cell are left out. Cells that
// a merged cell covers keep their columns.
class OdsSheet {
 public:
  static Sheet read(const QByteArray &contentXml);

 private:
  explicit OdsSheet(XmlWalker &walker) : m_walker(walker) {}

  void readTable(SheetBuilder &builder);
  void readRow(SheetBuilder &builder);
  QString readCell();
  void readParagraph(QString &cell);

  XmlWalker &m_walker;
};
