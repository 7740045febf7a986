// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ProblemList;

// The texts a quiz is made of, as the messages about them name them.
enum class Field { Title, Instruction, QuestionName, QuestionText, Phrase, Meaning, Explanation, Picture };

// Where the lines of a text after its first stand: on the lines after
// `line` (a text file, where a cell or a question spans lines of the file),
// or on `line` itself (a cell of a sheet, whose row is its line).
enum class TextLines { FollowTheFile, OnOneRow };

// Reports, on `line`, a control character in `text` (a line break only
// where the field may have several lines: instructions, question text and
// explanations; the line and paragraph separators U+2028 and U+2029 break
// lines as well, and are refused everywhere) and a text longer than QuizFileLimits::kMaxCellChars
// characters. Returns whether the text passed.
bool checkField(ProblemList &problems, int line, Field field, const QString &text,
                TextLines lines = TextLines::FollowTheFile);
// The two halves of checkField: control characters, then the length.
bool checkControlCharacters(ProblemList &problems, int line, Field field, const QString &text,
                            TextLines lines = TextLines::FollowTheFile);
bool checkLength(ProblemList &problems, int line, Field field, const QString &text);
// Whether the field may hold line breaks.
bool allowsLineBreaks(Field field);

// `text` in Bulgarian quotes for a message, cut short when long, control
// characters shown as visible symbols so that a message stays one line.
QString quoted(const QString &text);

// The text's characters, each character outside the Basic Multilingual
// Plane counted once.
qsizetype characterCount(const QString &text);
