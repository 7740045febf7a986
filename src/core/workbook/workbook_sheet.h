// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "core/export/class_table.h"

// A sheet of the saved class table, laid out once for both spreadsheet
// formats: its name, the tables stacked on it (a blank row between, the
// first one's headings frozen and printed on every page), the columns
// kept in sight while the rest scroll and repeated on every printed page,
// and where the narrow item columns under wrapped headings start.
struct WorkbookSheet {
  QString name;
  QList<CellTable> tables;
  int fixedColumns = 0;
  qsizetype wrapFrom = 0;

  // The three sheets: "Резултати", "Анализ" with the test's figures under
  // the items, and "Отделени".
  static QList<WorkbookSheet> of(const ClassTable &table);

  qsizetype columns() const;
  // Each column's width in characters: an item's, or its longest text's.
  QList<int> widths() const;
  // How many pages wide the sheet prints landscape, so that its print
  // stays readable (not below about 60 %) and a narrow one fits one page.
  int pagesWide() const;
};
