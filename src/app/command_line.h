// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for.
struct CommandLine {
  enum class Mode { Run, Check, Results, Help, Version, UsageError };

  Mode mode = Mode::Run;
  // Run: no file (the embedded quiz) or one; Check: one or more; Results:
  // the folder of results.
  QStringList files;
  // Run: the folder results are handed in to, over any the quiz names.
  QString handInFolder;
  // Results: the quiz file the grades are checked against, and the table
  // file to write; either may be empty.
  QString quizFile;
  QString tableFile;
  // Help: the help text; UsageError: what is wrong, then the help text.
  QString message;
  // Run and Results: what the user should know before it runs, such as a
  // password on the command line; empty for nothing.
  QString warning = {};
};

// Reads the arguments, the program's name first. Needs no application
// object, so --help, --version, --check and --results work without a
// display.
CommandLine parseCommandLine(const QStringList &arguments);

// Whether the arguments ask for the quiz window: no option, or only
// --hand-in.
bool wantsWindow(const QStringList &arguments);
