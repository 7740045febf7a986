// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The XML of a word processor's document, as the zip would hold it: the
// input's first byte picks Writer's content.xml, Word's document.xml, or
// Word's styles.xml followed by a document.xml that uses them. The rows
// then go through the table reader, whose problems lie on them.
#include "core/readers/office/documents/word_document.h"
#include "core/readers/office/documents/word_styles.h"
#include "core/readers/office/documents/writer_document.h"
#include "core/model/limits.h"
#include "fuzz/promises.h"

namespace {

Sheet sheetOf(char kind, const QByteArray &xml) {
  switch (kind % 3) {
    case 0:
      return WriterDocument::read(xml);
    case 1:
      return WordDocument::read(xml, {});
    default:
      break;
  }
  const qsizetype end = xml.indexOf("</w:styles>");
  const TextStyles styles = WordStyles::read(end < 0 ? xml : xml.first(end + 11));
  return WordDocument::read(end < 0 ? QByteArray() : xml.mid(end + 11), styles);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  // The table's rows, and as many title and instruction rows from the paragraphs.
  checkSheet(input, sheetOf(char(data[0]), input), 2 * QuizFileLimits::kMaxSheetRows);
  return 0;
}
