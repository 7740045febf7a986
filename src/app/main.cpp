// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/bulgarian_system_locale.h"
#include "app/check_command.h"
#include "app/command_line.h"
#include "app/qt_translations.h"
#include "app/quiz_launcher.h"
#include "app/results_command.h"
#include "app/run_settings.h"
#include "core/readers/pictures/picture_loader.h"

namespace {

// Options are answered without a display, so that --help, --version,
// --check and --results work over SSH and in scripts; only running a quiz
// needs one.
bool needsDisplay(int argc, char *argv[]) {
  // No QCoreApplication exists yet, so argv is decoded by hand; this choice decides which
  // application object is built.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return wantsWindow(arguments);
}

void setIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("zorva"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZORVA_VERSION));
  QCoreApplication::setOrganizationDomain(QStringLiteral("zorva.example"));
  QGuiApplication::setDesktopFileName(QStringLiteral(ZORVA_DESKTOP_ID));
}

// Exit statuses: 0 done, 1 a quiz file has a problem, 2 a usage error.
int answerOption(const CommandLine &command) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  switch (command.mode) {
    case CommandLine::Mode::Help:
      out << command.message;
      return 0;
    case CommandLine::Mode::Version:
      out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
      return 0;
    case CommandLine::Mode::Check:
      return checkFiles(command.files, out);
    case CommandLine::Mode::Results:
      // The password warning goes out first, before any table or password prompt.
      err << command.warning;
      return collectResults(command, out, err);
    case CommandLine::Mode::UsageError:
    // In this path Run has no window to open, so it writes its empty message and exits with 2.
    case CommandLine::Mode::Run:
      break;
  }
  err << command.message;
  return 2;
}

}  // namespace

int main(int argc, char *argv[]) {
  setIdentity();
  configureImageLimits();
  // Option-only command lines get a QCoreApplication and never connect to a display.
  if (!needsDisplay(argc, argv)) {
    QCoreApplication app(argc, argv);
    return answerOption(parseCommandLine(app.arguments()));
  }
  BulgarianSystemLocale locale;
  QApplication app(argc, argv);
  locale.settle();
  // Lives until main returns, so Qt's dialog state stays in it for the whole run and is removed
  // with it.
  const QTemporaryDir qtSettings;
  keepQtSettingsIn(qtSettings);
  installQtTranslations(app);
  // Parsed again from the QApplication's arguments, from which Qt has taken its own options.
  const CommandLine command = parseCommandLine(app.arguments());
  // A command line that wanted a window can still be a usage error, e.g. "zorva a.gift b.gift"
  // ends with 2.
  if (command.mode != CommandLine::Mode::Run) return answerOption(command);
  QTextStream(stderr) << command.warning;
  // value(0) is empty when no file was given, which runs the embedded quiz.
  return runQuiz(command.files.value(0), command.handInFolder);
}
