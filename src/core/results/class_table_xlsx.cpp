// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as an .xlsx workbook, made by libxlsxwriter.
#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include "core/results/class_table.h"
#include "core/results/class_table_file.h"

namespace {

// Three formats made by the workbook and owned by it; they are only valid until workbook_close.
struct Formats {
  lxw_format *heading;
  lxw_format *percent;
  lxw_format *date;
};

// The local date and clock become an lxw_datetime; seconds become a double, and milliseconds are
// dropped.
lxw_datetime excelDate(const QDateTime &time) {
  const QDate date = time.date();
  const QTime clock = time.time();
  return lxw_datetime{date.year(), date.month(), date.day(), clock.hour(), clock.minute(), double(clock.second())};
}

void writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const ClassCell &cell, const Formats &formats) {
  switch (cell.kind) {
    case ClassCell::Kind::Number:
      // Numbers are written with no format.
      worksheet_write_number(sheet, row, column, cell.value.toInt(), nullptr);
      return;
    case ClassCell::Kind::Percent:
      // A percent becomes a fraction under the "0%" format, so 88 is stored as 0.88 and shown as
      // "88%".
      worksheet_write_number(sheet, row, column, cell.value.toInt() / 100.0, formats.percent);
      return;
    case ClassCell::Kind::DateTime: {
      lxw_datetime date = excelDate(cell.value.toDateTime());
      worksheet_write_datetime(sheet, row, column, &date, formats.date);
      return;
    }
    case ClassCell::Kind::Text:
      // Text falls through to the string write below.
      break;
  }
  const QByteArray text = cell.shown().toUtf8();
  // An empty text cell writes nothing, so the cell stays blank.
  if (!text.isEmpty()) worksheet_write_string(sheet, row, column, text.constData(), nullptr);
}

void writeHeadings(lxw_worksheet *sheet, const QStringList &headings, lxw_format *format) {
  for (qsizetype c = 0; c < headings.size(); ++c)
    worksheet_write_string(sheet, 0, lxw_col_t(c), headings.at(c).toUtf8().constData(), format);
  // Freezing one row and one column keeps the headings and the learners' names in view while
  // scrolling.
  worksheet_freeze_panes(sheet, 1, 1);
}

void writeResults(lxw_workbook *book, const ClassTable &table, const Formats &formats) {
  lxw_worksheet *sheet = workbook_add_worksheet(book, "Резултати");
  writeHeadings(sheet, table.headings, formats.heading);
  // Row 0 holds the headings, so every table row is written one row lower.
  for (qsizetype r = 0; r < table.rows.size(); ++r)
    for (qsizetype c = 0; c < table.rows.at(r).size(); ++c)
      writeCell(sheet, lxw_row_t(r + 1), lxw_col_t(c), table.rows.at(r).at(c), formats);
  // Widths are given in characters: 24 for the name column and 16 for the date column.
  worksheet_set_column(sheet, 0, 0, 24, nullptr);
  worksheet_set_column(sheet, 2, 2, 16, nullptr);
}

void writeSetApart(lxw_workbook *book, const ClassTable &table, lxw_format *heading) {
  lxw_worksheet *sheet = workbook_add_worksheet(book, "Отделени");
  writeHeadings(sheet, table.setApartHeadings, heading);
  for (qsizetype r = 0; r < table.setApartRows.size(); ++r)
    for (qsizetype c = 0; c < table.setApartRows.at(r).size(); ++c)
      worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), table.setApartRows.at(r).at(c).toUtf8().constData(),
                             nullptr);
  // Both the file column and the reason column get a width of 60.
  worksheet_set_column(sheet, 0, 1, 60, nullptr);
}

}  // namespace

// libxlsxwriter writes only to a file: the workbook is made in a
// temporary folder of its own and read back.
QByteArray ClassTableFile::xlsx(const ClassTable &table) {
  const QTemporaryDir folder;
  if (!folder.isValid()) return {};
  const QString path = folder.filePath(QStringLiteral("table.xlsx"));
  lxw_workbook_options options{LXW_FALSE, nullptr, LXW_FALSE};
  const QByteArray tmpdir = QFile::encodeName(folder.path());
  // libxlsxwriter's own scratch files go into the same temporary folder. The tmpdir bytes stay
  // alive until workbook_close.
  options.tmpdir = const_cast<char *>(tmpdir.constData());
  lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  if (!book) return {};
  // The workbook frees these formats when it is closed.
  Formats formats{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book)};
  format_set_bold(formats.heading);
  format_set_num_format(formats.percent, "0%");
  format_set_num_format(formats.date, "dd.mm.yyyy hh:mm");
  writeResults(book, table, formats);
  writeSetApart(book, table, formats.heading);
  // workbook_close writes the file; if it fails, the result is an empty array.
  if (workbook_close(book) != LXW_NO_ERROR) return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
