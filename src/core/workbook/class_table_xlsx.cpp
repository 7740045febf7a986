// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The class table as an .xlsx workbook, made by libxlsxwriter.
#include <xlsxwriter.h>
#include <QFile>
#include <QTemporaryDir>

#include "core/export/class_table.h"
#include "core/workbook/class_table_file.h"
#include "core/workbook/workbook_sheet.h"

namespace {

// The workbook's formats: headings, numbers by their decimals, percents,
// the date, and the fills of right and wrong answers.
class Formats {
 public:
  // Every format belongs to the workbook and stays valid until workbook_close(); Formats only
  // holds the pointers.
  explicit Formats(lxw_workbook *book) {
    heading = workbook_add_format(book);
    format_set_bold(heading);
    wrappedHeading = workbook_add_format(book);
    format_set_bold(wrappedHeading);
    format_set_text_wrap(wrappedHeading);
    format_set_align(wrappedHeading, LXW_ALIGN_VERTICAL_TOP);
    // The codes are indexed by decimals, so m_numbers[1] shows 3.5 as 3.5 and m_percents[2] shows
    // 0.855 as 85.50%.
    const char *numberCodes[] = {"0", "0.0", "0.00"};
    const char *percentCodes[] = {"0%", "0.0%", "0.00%"};
    for (int decimals = 0; decimals < 3; ++decimals) {
      m_numbers[decimals] = numbered(book, numberCodes[decimals]);
      m_percents[decimals] = numbered(book, percentCodes[decimals]);
    }
    m_date = numbered(book, "dd.mm.yyyy hh:mm");
    // The fills come from a throwaway Text cell of each tone, so they match ClassCell::fill() and
    // the fills of the .ods file.
    m_right = filled(book, ClassCell{ClassCell::Kind::Text, {}, 0, ClassCell::Tone::Right}.fill());
    m_wrong = filled(book, ClassCell{ClassCell::Kind::Text, {}, 0, ClassCell::Tone::Wrong}.fill());
  }

  lxw_format *heading;
  lxw_format *wrappedHeading;

  lxw_format *of(const ClassCell &cell) const {
    const int decimals = std::clamp(cell.decimals, 0, 2);
    switch (cell.kind) {
      case ClassCell::Kind::Number:
        return m_numbers[decimals];
      case ClassCell::Kind::Percent:
        return m_percents[decimals];
      case ClassCell::Kind::DateTime:
        return m_date;
      case ClassCell::Kind::Text:
        break;
    }
    // A Text cell gets the fill of a right or wrong tone, and otherwise null, which leaves the
    // default format.
    return cell.tone == ClassCell::Tone::Right ? m_right : cell.tone == ClassCell::Tone::Wrong ? m_wrong : nullptr;
  }

 private:
  static lxw_format *numbered(lxw_workbook *book, const char *code) {
    lxw_format *format = workbook_add_format(book);
    format_set_num_format(format, code);
    return format;
  }
  static lxw_format *filled(lxw_workbook *book, const QColor &colour) {
    lxw_format *format = workbook_add_format(book);
    // The mask drops the alpha byte of QRgb, leaving the 0xRRGGBB value that libxlsxwriter takes.
    format_set_bg_color(format, lxw_color_t(colour.rgb() & 0xFFFFFF));
    format_set_align(format, LXW_ALIGN_CENTER);
    return format;
  }

  lxw_format *m_numbers[3];
  lxw_format *m_percents[3];
  lxw_format *m_date;
  lxw_format *m_right;
  lxw_format *m_wrong;
};

lxw_datetime excelDate(const QDateTime &time) {
  const QDate date = time.date();
  const QTime clock = time.time();
  // The date and time are taken as the QDateTime holds them, with milliseconds dropped.
  return lxw_datetime{date.year(), date.month(), date.day(), clock.hour(), clock.minute(), double(clock.second())};
}

void writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const ClassCell &cell, const Formats &formats) {
  switch (cell.kind) {
    case ClassCell::Kind::Number:
      worksheet_write_number(sheet, row, column, cell.value.toDouble(), formats.of(cell));
      return;
    case ClassCell::Kind::Percent:
      // As in the .ods file, 85 percent is stored as 0.85.
      worksheet_write_number(sheet, row, column, cell.value.toDouble() / 100.0, formats.of(cell));
      return;
    case ClassCell::Kind::DateTime: {
      lxw_datetime date = excelDate(cell.value.toDateTime());
      worksheet_write_datetime(sheet, row, column, &date, formats.of(cell));
      return;
    }
    case ClassCell::Kind::Text:
      break;
  }
  const QByteArray text = cell.shown().toUtf8();
  // An empty text writes nothing, so the cell stays blank and gets no fill.
  if (!text.isEmpty()) worksheet_write_string(sheet, row, column, text.constData(), formats.of(cell));
}

// The headings of one of the sheet's tables in row `row`; those from
// `wrapFrom` on wrapped, over the items' narrow columns.
void writeHeadings(lxw_worksheet *sheet, lxw_row_t row, const QStringList &headings, qsizetype wrapFrom,
                   const Formats &formats) {
  for (qsizetype c = 0; c < headings.size(); ++c)
    worksheet_write_string(sheet, row, lxw_col_t(c), headings.at(c).toUtf8().constData(),
                           c >= wrapFrom ? formats.wrappedHeading : formats.heading);
  // A row holding any wrapped heading is made 64 points high so the wrapped text has room. With
  // wrapFrom 3 and 10 headings, columns 3 to 9 wrap.
  if (wrapFrom < headings.size()) worksheet_set_row(sheet, row, 64, nullptr);
}

// The sheet's tables one under another, its first heading row and fixed
// columns frozen and repeated on every printed page, landscape, as many
// pages wide as keeps the print readable.
void writeSheet(lxw_workbook *book, const WorkbookSheet &plan, const Formats &formats) {
  lxw_worksheet *sheet = workbook_add_worksheet(book, plan.name.toUtf8().constData());
  const QList<int> widths = plan.widths();
  for (qsizetype c = 0; c < widths.size(); ++c)
    worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths.at(c), nullptr);
  lxw_row_t row = 0;
  for (const CellTable &table : plan.tables) {
    const bool first = row == 0;
    // The first table starts at row 0, so each later table finds row above 0 and skips one row
    // first.
    if (!first) ++row;  // a blank row between tables
    writeHeadings(sheet, row, table.headings, first ? plan.wrapFrom : table.headings.size(), formats);
    ++row;
    for (const QList<ClassCell> &cells : table.rows) {
      for (qsizetype c = 0; c < cells.size(); ++c) writeCell(sheet, row, lxw_col_t(c), cells.at(c), formats);
      ++row;
    }
  }
  // The frozen pane starts after row 1 and after the fixed columns; with 0 fixed columns, only the
  // row is frozen.
  worksheet_freeze_panes(sheet, 1, lxw_col_t(plan.fixedColumns));
  worksheet_set_landscape(sheet);
  worksheet_set_paper(sheet, 9);  // A4
  // A height of 0 leaves the number of pages down the sheet unlimited.
  worksheet_fit_to_pages(sheet, uint16_t(plan.pagesWide()), 0);
  worksheet_repeat_rows(sheet, 0, 0);
  // Columns are repeated only when there are fixed columns, as the last repeated column is
  // fixedColumns - 1.
  if (plan.fixedColumns > 0) worksheet_repeat_columns(sheet, 0, lxw_col_t(plan.fixedColumns - 1));
}

}  // namespace

// libxlsxwriter writes only to a file: the workbook is made in a
// temporary folder of its own and read back.
QByteArray ClassTableFile::xlsx(const ClassTable &table) {
  const QTemporaryDir folder;
  if (!folder.isValid()) return {};
  const QString path = folder.filePath(QStringLiteral("table.xlsx"));
  // Neither constant memory nor ZIP64 is used; only tmpdir is set below.
  lxw_workbook_options options{LXW_FALSE, nullptr, LXW_FALSE};
  const QByteArray tmpdir = QFile::encodeName(folder.path());
  // libxlsxwriter's own temporary files go into the same folder. The options point into `tmpdir`,
  // which lives until the function returns.
  options.tmpdir = const_cast<char *>(tmpdir.constData());
  lxw_workbook *book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  // A null book means the file could not be created, and the caller gets empty bytes.
  if (!book) return {};
  const Formats formats(book);
  for (const WorkbookSheet &plan : WorkbookSheet::of(table)) writeSheet(book, plan, formats);
  // workbook_close() writes the file and frees the workbook and its formats; on error the result
  // is empty.
  if (workbook_close(book) != LXW_NO_ERROR) return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
