// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// An Excel number format, as a workbook's styles keep its code: the input
// is the code in UTF-8 and, in its last eight bytes, the number shown. Its
// text stays within a few times the longest code, however the code
// repeats names, elapsed times or digits.
#include <cstring>

#include "core/readers/office/sheets/xlsx_number_format.h"
#include "fuzz/promises.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kMaxShown = 16 * XlsxNumberFormat::kMaxCodeLength + 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
  double value = 0;
  const qsizetype codeSize = std::max<qsizetype>(0, input.size() - qsizetype(sizeof value));
  if (input.size() >= qsizetype(sizeof value))
    std::memcpy(&value, input.constData() + codeSize, sizeof value);
  const XlsxNumberFormat format(QString::fromUtf8(input.first(codeSize)));
  for (const bool date1904 : {false, true}) {
    const std::optional<QString> shown = format.shown(value, date1904);
    if (shown && shown->size() > kMaxShown)
      failOn(u"%1 characters shown"_s.arg(shown->size()), input);
  }
  if (XlsxNumberFormat::general(value).size() > 32)
    failOn(u"a long General"_s, input);
  return 0;
}
