// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The GIFT reader.
#include "core/readers/gift/gift_reader.h"
#include "fuzz/environment.h"
#include "fuzz/promises.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
  failOn(brokenPromise(input, GiftReader::read(input, u"fuzz"_s), pictureFolder()), input);
  return 0;
}
