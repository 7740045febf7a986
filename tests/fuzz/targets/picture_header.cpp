// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes read from picture headers: nothing, or a size of positive sides.
#include "core/readers/pictures/picture_header.h"
#include "fuzz/promises.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
  const std::optional<QSize> found = headerSize(input);
  if (found && (found->width() <= 0 || found->height() <= 0))
    failOn(u"a size of %1 x %2"_s.arg(found->width()).arg(found->height()), input);
  return 0;
}
