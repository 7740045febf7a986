// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/readers/office/package/sheet.h"
#include "core/readers/text/quiz_file.h"

// Reads a quiz from a word processor's document as its program saves it:
// Word's .docx or LibreOffice Writer's .odt, told apart by what the zip
// holds, not by the file's name. The first table of phrases and meanings
// holds the quiz, written as the table reader reads a sheet; a heading or
// bold paragraph before it may give the title and the paragraphs after
// that the instructions (see DocumentSheet). Problems name the table's rows
// by their numbers in it.
class DocumentReader {
 public:
  // The quiz or problems of a document, or nothing when `bytes` are no zip
  // of a document. Pictures are named relative to `folder`; a document
  // with no title of its own takes `fileTitle`, the file's name without
  // its ending, with a note.
  static std::optional<QuizFile> read(const QByteArray &bytes, const QString &folder, const QString &fileTitle);
  // The sheet of the document's quiz table, or what kept it from being
  // read; nothing when `bytes` are no zip of a document.
  static std::optional<Sheet> sheetOf(const QByteArray &bytes);
};
