// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "core/model/hand_in_address.h"
#include "core/readers/quiz_file_formats.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The fields go in order: mode, files, hand-in folder, quiz file, table file, message. Only the
// message is set here: the reason, a blank line, then the full help text.
CommandLine usageError(const QString &what, const QCommandLineParser &parser) {
  return {CommandLine::Mode::UsageError, {}, {}, {}, {}, what + u"\n\n"_s + parser.helpText()};
}

// Shared by the option and by wantsWindow, which has to recognise it before any parser exists.
const QString kHandIn = u"hand-in"_s;

// A password in an address on the command line shows in the process list
// to every user of the computer.
QString passwordWarning(const QString &address) {
  // There is nothing to warn of for a plain folder, or for an address that carries no password.
  if (!HandInAddress::isAddress(address) || HandInAddress(address).password().isEmpty()) return {};
  return u"Внимание: паролата в адреса се вижда от всеки потребител на този компютър в списъка на процесите "
         "(ps). Сложете я в ~/.netrc (machine СЪРВЪР login ПОТРЕБИТЕЛ password ПАРОЛА) и махнете я от адреса.\n"_s;
}

}  // namespace

// Decides before any application object exists. It starts at 1 to skip the program's name. For
// example, "zorva --hand-in /srv/x quiz.gift" gives true, while "zorva quiz.gift --check" gives
// false.
bool wantsWindow(const QStringList &arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString &argument = arguments.at(i);
    // After "--", every argument is a file, so no option can follow.
    if (argument == u"--") return true;
    // The argument after "--hand-in" is skipped even when it begins with a dash, since the parser
    // takes it as the folder.
    if (argument == u"--"_s + kHandIn)
      ++i;  // its folder follows
    else if (argument.startsWith(u'-') && !argument.startsWith(u"--"_s + kHandIn + u'='))
      return false;
  }
  return true;
}

// The checks run in a fixed order: parse errors, help, version, then --results (the only mode that
// may take --test and -o), then --check, and last a run.
CommandLine parseCommandLine(const QStringList &arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QuizFileFormats::helpDescription());
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption check(u"check"_s,
                                 u"Check the test files FILE... and report every problem, "
                                 "without opening a window."_s);
  const QCommandLineOption handIn(kHandIn,
                                  u"Hand each result in to FOLDER as a PDF once graded, "
                                  "over any folder the test names. FOLDER may be the http:// or "
                                  "https:// address of a WebDAV folder, user and password in it."_s,
                                  u"FOLDER"_s);
  const QCommandLineOption results(u"results"_s,
                                   u"Collect the results in FOLDER into the class's table, "
                                   "without opening a window."_s,
                                   u"FOLDER"_s);
  const QCommandLineOption test(u"test"_s, u"With --results: grade every result again against FILE."_s, u"FILE"_s);
  const QCommandLineOption output(u"o"_s, u"With --results: save the table as TABLE (.ods, .xlsx or .csv)."_s,
                                  u"TABLE"_s);
  parser.addOptions({check, handIn, results, test, output});
  parser.addPositionalArgument(u"FILE"_s, u"A test file to run, or with --check to check."_s, u"[FILE...]"_s);
  // An unknown option, or an option without its value, ends here with the parser's own reason.
  if (!parser.parse(arguments)) return usageError(parser.errorText(), parser);
  // --help-all, which Qt adds beside --help, shows the same: the program
  // reads no Qt options from its command line when it answers one.
  if (parser.isSet(help) || parser.isSet(u"help-all"_s))
    return {CommandLine::Mode::Help, {}, {}, {}, {}, parser.helpText()};
  if (parser.isSet(version)) return {CommandLine::Mode::Version, {}, {}, {}, {}, {}};
  const QStringList files = parser.positionalArguments();
  if (parser.isSet(results)) {
    // --results names its folder in its own value, so any FILE beside it is a usage error.
    if (!files.isEmpty() || parser.isSet(check) || parser.isSet(handIn))
      return usageError(u"--results takes only --test and -o beside its FOLDER."_s, parser);
    return {CommandLine::Mode::Results,
            {parser.value(results)},
            {},
            parser.value(test),
            parser.value(output),
            {},
            passwordWarning(parser.value(results))};
  }
  // This is reached only without --results, so either option here is out of place.
  if (parser.isSet(test) || parser.isSet(output)) return usageError(u"--test and -o go with --results."_s, parser);
  if (parser.isSet(check)) {
    if (files.isEmpty()) return usageError(u"--check needs at least one FILE."_s, parser);
    return {CommandLine::Mode::Check, files, {}, {}, {}, {}};
  }
  // No file is allowed and runs the embedded quiz; two or more are refused.
  if (files.size() > 1) return usageError(u"Only one test FILE can be run at a time."_s, parser);
  // handInFolder stays empty when --hand-in is not given, and the quiz's own folder then applies.
  return {CommandLine::Mode::Run, files, parser.value(handIn), {}, {}, {}, passwordWarning(parser.value(handIn))};
}
