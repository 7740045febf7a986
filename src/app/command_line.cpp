#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

CommandLine usageError(const QString &what, const QCommandLineParser &parser) {
  return {CommandLine::Mode::UsageError, {}, what + u"\n\n"_s + parser.helpText()};
}

}  // namespace

CommandLine parseCommandLine(const QStringList &arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      u"Matching test: pair phrases with their meanings.\n"
      "Without FILE, runs the built-in test of 25 Bulgarian idioms; with FILE, the test\n"
      "in that file: a table (.zorva, tab-separated) or GIFT matching questions (.gift, .txt)."_s);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption check(u"check"_s,
                                 u"Check the test files FILE... and report every problem, "
                                 "without opening a window."_s);
  parser.addOption(check);
  parser.addPositionalArgument(u"FILE"_s, u"A test file to run, or with --check to check."_s,
                               u"[FILE...]"_s);
  if (!parser.parse(arguments)) return usageError(parser.errorText(), parser);
  // --help-all, which Qt adds beside --help, shows the same: the program
  // reads no Qt options from its command line when it answers one.
  if (parser.isSet(help) || parser.isSet(u"help-all"_s))
    return {CommandLine::Mode::Help, {}, parser.helpText()};
  if (parser.isSet(version)) return {CommandLine::Mode::Version, {}, {}};
  const QStringList files = parser.positionalArguments();
  if (parser.isSet(check)) {
    if (files.isEmpty()) return usageError(u"--check needs at least one FILE."_s, parser);
    return {CommandLine::Mode::Check, files, {}};
  }
  if (files.size() > 1) return usageError(u"Only one test FILE can be run at a time."_s, parser);
  return {CommandLine::Mode::Run, files, {}};
}
