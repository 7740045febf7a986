// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The table reader, pictures named relative to a folder of good and bad
// ones.
#include "core/readers/text/table_reader.h"
#include "fuzz/environment.h"
#include "fuzz/promises.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
  failOn(brokenPromise(input, TableReader::read(input, pictureFolder()), pictureFolder()), input);
  return 0;
}
