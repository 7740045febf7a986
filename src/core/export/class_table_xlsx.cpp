// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as an .xlsx workbook, made by libxlsxwriter.
#include <xlsxwriter.h>
#include <QFile>
#include <QTemporaryDir>

#include "core/export/class_table.h"
#include "core/export/class_table_file.h"

namespace {

// Four formats made in one workbook and shared by every sheet; the workbook owns them.
struct Formats {
  lxw_format *heading;
  lxw_format *wrappedHeading;
  lxw_format *percent;
  lxw_format *date;
};

lxw_datetime excelDate(const QDateTime &time) {
  const QDate date = time.date();
  const QTime clock = time.time();
  // Seconds are carried as a whole number; the milliseconds of the time are dropped.
  return lxw_datetime{date.year(), date.month(), date.day(), clock.hour(), clock.minute(), double(clock.second())};
}

// Numbers are written with no format, percents as fractions under the "0%" format (72 becomes
// 0.72) and dates under the date format. Text is written as shown, and an empty text leaves the
// cell blank.
void writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const ClassCell &cell, const Formats &formats) {
  switch (cell.kind) {
    case ClassCell::Kind::Number:
      worksheet_write_number(sheet, row, column, cell.value.toInt(), nullptr);
      return;
    case ClassCell::Kind::Percent:
      worksheet_write_number(sheet, row, column, cell.value.toInt() / 100.0, formats.percent);
      return;
    case ClassCell::Kind::DateTime: {
      lxw_datetime date = excelDate(cell.value.toDateTime());
      worksheet_write_datetime(sheet, row, column, &date, formats.date);
      return;
    }
    case ClassCell::Kind::Text:
      break;
  }
  const QByteArray text = cell.shown().toUtf8();
  if (!text.isEmpty()) worksheet_write_string(sheet, row, column, text.constData(), nullptr);
}

// A sheet of `headings` over `rows`, its heading row and first
// `frozenColumns` columns frozen, set to print landscape, one page wide,
// the heading row on every page. Columns from `wrapFrom` on are the
// items': narrow, under wrapped headings.
void writeSheet(lxw_workbook *book, const char *name, const CellTable &table, const Formats &formats, int frozenColumns,
                qsizetype wrapFrom) {
  lxw_worksheet *sheet = workbook_add_worksheet(book, name);
  // Headings go on row 0 and data rows start at row 1. A column width is set in characters: an
  // item's is 14, any other its longest text's.
  for (qsizetype c = 0; c < table.headings.size(); ++c) {
    const bool item = c >= wrapFrom;
    worksheet_write_string(sheet, 0, lxw_col_t(c), table.headings.at(c).toUtf8().constData(),
                           item ? formats.wrappedHeading : formats.heading);
    worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), item ? 14 : table.widthInCharacters(c), nullptr);
  }
  // The heading row is made 64 points tall only when some heading wraps; the analysis and the
  // files set apart pass their column count and keep the default height.
  if (wrapFrom < table.headings.size()) worksheet_set_row(sheet, 0, 64, nullptr);
  for (qsizetype r = 0; r < table.rows.size(); ++r)
    for (qsizetype c = 0; c < table.rows.at(r).size(); ++c)
      writeCell(sheet, lxw_row_t(r + 1), lxw_col_t(c), table.rows.at(r).at(c), formats);
  // Freezes the row above row 1 and the `frozenColumns` columns to its left; 0 freezes only the
  // heading row.
  worksheet_freeze_panes(sheet, 1, lxw_col_t(frozenColumns));
  worksheet_set_landscape(sheet);
  // One page wide; 0 pages tall lets the sheet run to as many pages as it needs.
  worksheet_fit_to_pages(sheet, 1, 0);
  worksheet_repeat_rows(sheet, 0, 0);
}

}  // namespace

// libxlsxwriter writes only to a file: the workbook is made in a
// temporary folder of its own and read back.
QByteArray ClassTableFile::xlsx(const ClassTable &table) {
  const QTemporaryDir folder;
  if (!folder.isValid()) return {};
  const QString path = folder.filePath(QStringLiteral("table.xlsx"));
  // The options hold no constant-memory mode, a temporary folder that is filled in below, and no
  // ZIP64.
  lxw_workbook_options options{LXW_FALSE, nullptr, LXW_FALSE};
  const QByteArray tmpdir = QFile::encodeName(folder.path());
  // libxlsxwriter's own working files go into the same temporary folder. `tmpdir` holds the bytes,
  // so it must outlive `workbook_close`.
  options.tmpdir = const_cast<char *>(tmpdir.constData());
  lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  if (!book) return {};
  // The four formats in the order of the `Formats` fields: heading, wrapped heading, percent,
  // date.
  Formats formats{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book),
                  workbook_add_format(book)};
  format_set_bold(formats.heading);
  format_set_bold(formats.wrappedHeading);
  format_set_text_wrap(formats.wrappedHeading);
  format_set_align(formats.wrappedHeading, LXW_ALIGN_VERTICAL_TOP);
  format_set_num_format(formats.percent, "0%");
  format_set_num_format(formats.date, "dd.mm.yyyy hh:mm");
  // The results sheet freezes the columns up to and including the learner's name and wraps from
  // the first item column on.
  writeSheet(book, "Резултати", CellTable{table.headings, table.rows}, formats, table.nameColumn + 1,
             table.firstItemColumn);
  writeSheet(book, "Анализ", table.analysis, formats, 1, table.analysis.headings.size());
  writeSheet(book, "Отделени", table.setApartTable(), formats, 0, table.setApartHeadings.size());
  // The workbook is written to disk only here, and the close frees it on success or failure; an
  // empty result means no file.
  if (workbook_close(book) != LXW_NO_ERROR) return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
