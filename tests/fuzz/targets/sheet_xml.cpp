// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The XML of a spreadsheet's sheet, as the zip would hold it: the input's
// first byte picks LibreOffice's content.xml, an Excel worksheet, or an
// Excel table of shared strings followed by a worksheet that uses it. The
// rows then go through the table reader, whose problems lie on them.
#include "core/readers/office/sheets/ods_sheet.h"
#include "core/readers/office/sheets/xlsx_sheet.h"
#include "core/model/limits.h"
#include "fuzz/promises.h"

namespace {

Sheet sheetOf(char kind, const QByteArray &xml) {
  switch (kind % 3) {
    case 0:
      return OdsSheet::read(xml);
    case 1:
      return XlsxSheet::read(xml, {});
    default:
      break;
  }
  const qsizetype end = xml.indexOf("</sst>");
  const std::optional<QStringList> strings = XlsxSheet::sharedStrings(end < 0 ? xml : xml.first(end + 6));
  return XlsxSheet::read(end < 0 ? QByteArray() : xml.mid(end + 6), strings.value_or(QStringList()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  checkSheet(input, sheetOf(char(data[0]), input), QuizFileLimits::kMaxSheetRows);
  return 0;
}
