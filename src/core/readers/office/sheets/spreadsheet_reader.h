// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/readers/office/package/sheet.h"
#include "core/readers/text/quiz_file.h"

// Reads a quiz from a spreadsheet as its program saves it: LibreOffice
// Calc's .ods or Excel's .xlsx, told apart by what the zip holds, not by the
// file's name. The sheet SheetChoice picks holds the quiz, laid out as
// TableLayout finds it and written as the table reader reads it; the
// problems name the rows by their numbers in the sheet.
class SpreadsheetReader {
 public:
  // The quiz or problems of a spreadsheet, or nothing when `bytes` are no
  // zip of a spreadsheet. Pictures are named relative to `folder`; a quiz
  // without a title row whose sheet has no name of the teacher's takes
  // `fileTitle`, the file's name without its ending, with a note.
  static std::optional<QuizFile> read(const QByteArray &bytes, const QString &folder, const QString &fileTitle);
  // The sheet that holds the quiz, or what kept it from being read; nothing
  // when `bytes` are no zip of a spreadsheet.
  static std::optional<Sheet> sheetOf(const QByteArray &bytes);
  // Why a sheet with `fault` cannot be read, and what to do.
  static QString faultMessage(Sheet::Fault fault);
};
