// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading any quiz file from disk: the input is written beside the pictures
// under a name whose ending the input's first byte picks, then read as a
// learner's quiz would be. A spreadsheet's or document's problems lie on the
// rows of its sheet.
#include <QFile>

#include "core/readers/read_quiz_file.h"
#include "core/readers/office/documents/document_reader.h"
#include "core/readers/office/sheets/spreadsheet_reader.h"
#include "core/model/limits.h"
#include "fuzz/environment.h"
#include "fuzz/promises.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  static const QString kNames[] = {u"input.zorva"_s, u"input.gift"_s, u"input.txt"_s, u"input"_s,
                                   u"input.csv"_s,   u"input.tsv"_s,  u"input.ods"_s, u"input.xlsx"_s,
                                   u"input.docx"_s,  u"input.odt"_s};
  const QString path = inputPath(kNames[data[0] % std::size(kNames)]);
  const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
    qFatal("cannot write %s", qPrintable(path));
  file.close();
  const int lastLine = input.startsWith("PK") ? QuizFileLimits::kMaxRowNumber : 0;
  const QuizFile read = readQuizFile(path);
  failOn(brokenPromise(input, read, pictureFolder(), lastLine), input);
  std::optional<Sheet> sheet = DocumentReader::sheetOf(input);
  if (!sheet)
    sheet = SpreadsheetReader::sheetOf(input);
  if (sheet && input.startsWith("PK\x03\x04"))
    failOn(problemOffTheRows(read, sheet->rows), input);
  QFile::remove(path);
  return 0;
}
