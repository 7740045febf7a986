// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbook/workbook_sheet.h"

#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kItemWidth = 12;
// What an A4 landscape page holds, in characters of the default font,
// printed at the smallest scale still read with ease.
constexpr int kCharactersPerPage = 200;

}  // namespace

QList<WorkbookSheet> WorkbookSheet::of(const ClassTable &table) {
  const int learnerColumns = table.nameColumn + 1;
  return {{u"Резултати"_s, {CellTable{table.headings, table.rows}}, learnerColumns, table.firstItemColumn},
          {u"Анализ"_s, {table.analysis, table.figures}, 1, table.analysis.headings.size()},
          {u"Отделени"_s, {table.setApartTable()}, 0, table.setApartHeadings.size()}};
}

qsizetype WorkbookSheet::columns() const {
  qsizetype widest = 0;
  for (const CellTable &table : tables) widest = std::max(widest, table.headings.size());
  return widest;
}

QList<int> WorkbookSheet::widths() const {
  QList<int> widths;
  for (qsizetype c = 0; c < columns(); ++c) {
    int width = 0;
    for (const CellTable &table : tables) width = std::max(width, table.widthInCharacters(c));
    widths << (c >= wrapFrom ? kItemWidth : width);
  }
  return widths;
}

int WorkbookSheet::pagesWide() const {
  const QList<int> all = widths();
  const int total = std::accumulate(all.cbegin(), all.cend(), 0);
  const int fixed = std::accumulate(all.cbegin(), all.cbegin() + std::min<qsizetype>(fixedColumns, all.size()), 0);
  // The repeated columns stand on every page; the rest share the room left.
  const int room = std::max(kCharactersPerPage - fixed, kCharactersPerPage / 2);
  return std::max(1, (total - fixed + room - 1) / room);
}
