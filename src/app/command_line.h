#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for.
struct CommandLine {
  enum class Mode { Run, Check, Help, Version, UsageError };

  Mode mode = Mode::Run;
  // Run: no file (the embedded quiz) or one; Check: one or more.
  QStringList files;
  // Help: the help text; UsageError: what is wrong, then the help text.
  QString message;
};

// Reads the arguments, the program's name first. Needs no application
// object, so --help, --version and --check work without a display.
CommandLine parseCommandLine(const QStringList &arguments);
