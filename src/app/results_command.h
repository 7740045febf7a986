// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextStream;
struct CommandLine;

// zorva --results FOLDER [--test FILE] [-o TABLE]: collects the class's
// results in FOLDER and writes the table to `out`, a line per row with
// tabs between the cells, and to TABLE when given; every file set apart
// and every grade that does not agree with its answers goes to `err` as
// "FILE: reason". Returns 0 when the table was made, 1 when the quiz file
// has a problem, the folder holds no result of the quiz, or TABLE cannot
// be written. Needs no display.
int collectResults(const CommandLine &command, QTextStream &out, QTextStream &err);
