// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/sheet/answer_sheet.h"
#include "core/sheet/begin_record.h"

// One file of a folder of results: the answer sheet it holds, or why it
// holds none (in Bulgarian, for the teacher).
struct ResultFile {
  QString path;
  std::optional<AnswerSheet> sheet;
  QString whyNot;
  // The record of a begun attempt, which a file named as one holds.
  std::optional<BeginRecord> begin = {};
  // The grade the PDF's document information states (its keywords),
  // which an edit of the answer sheet alone leaves as it was.
  QString statedGrade = {};
  // When the folder's own clock saw the file written; invalid where it
  // was not read from a folder.
  QDateTime savedAt = {};
};

// Reads the answer sheet out of a result's PDF with qpdf, which gives the
// metadata stream's bytes as they are (poppler's Qt binding decodes them
// as PDFDocEncoding, which garbles the UTF-8 of XMP). A file that is not a
// PDF, is larger than kMaxBytes, is damaged, locked, or holds no answer
// sheet of Zorva's is refused with the reason; nothing is written.
class ResultFileReader {
 public:
  static ResultFile read(const QString &path);

  // Far above a result of the largest quiz, whose PDF is well under 1 MiB.
  static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
};
