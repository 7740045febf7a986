// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "app/command_line.h"
#include "core/readers/quiz_file_formats.h"

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(CommandLine::Mode)

// What each command line asks for: the options are answered without a
// window, a test file is run, and anything else is a usage error.
class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void modes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Mode>("mode");
    QTest::addColumn<QStringList>("files");
    using Mode = CommandLine::Mode;
    QTest::newRow("nothing: the embedded test") << QStringList{} << Mode::Run << QStringList{};
    QTest::newRow("one file") << QStringList{u"a.zorva"_s} << Mode::Run << QStringList{u"a.zorva"_s};
    QTest::newRow("a file named like an option")
        << QStringList{u"--"_s, u"-a.zorva"_s} << Mode::Run << QStringList{u"-a.zorva"_s};
    QTest::newRow("two files to run") << QStringList{u"a.zorva"_s, u"b.gift"_s} << Mode::UsageError
                                      << QStringList{};
    QTest::newRow("check files") << QStringList{u"--check"_s, u"a.zorva"_s, u"b.gift"_s}
                                 << Mode::Check << QStringList{u"a.zorva"_s, u"b.gift"_s};
    QTest::newRow("check after the files") << QStringList{u"a.zorva"_s, u"--check"_s} << Mode::Check
                                           << QStringList{u"a.zorva"_s};
    QTest::newRow("check without a file") << QStringList{u"--check"_s} << Mode::UsageError
                                          << QStringList{};
    QTest::newRow("help") << QStringList{u"--help"_s} << Mode::Help << QStringList{};
    QTest::newRow("-h") << QStringList{u"-h"_s} << Mode::Help << QStringList{};
    QTest::newRow("help-all") << QStringList{u"--help-all"_s} << Mode::Help << QStringList{};
    QTest::newRow("version") << QStringList{u"--version"_s} << Mode::Version << QStringList{};
    QTest::newRow("-v") << QStringList{u"-v"_s} << Mode::Version << QStringList{};
    QTest::newRow("unknown option") << QStringList{u"--colour"_s} << Mode::UsageError
                                    << QStringList{};
    QTest::newRow("hand-in with a file") << QStringList{u"--hand-in"_s, u"папка"_s, u"a.zorva"_s} << Mode::Run
                                         << QStringList{u"a.zorva"_s};
    QTest::newRow("hand-in without its folder") << QStringList{u"--hand-in"_s} << Mode::UsageError << QStringList{};
    QTest::newRow("results") << QStringList{u"--results"_s, u"папка"_s, u"--test"_s, u"t.ods"_s, u"-o"_s, u"k.csv"_s}
                             << Mode::Results << QStringList{u"папка"_s};
    QTest::newRow("results with a file to run") << QStringList{u"--results"_s, u"папка"_s, u"a.zorva"_s}
                                                << Mode::UsageError << QStringList{};
    QTest::newRow("test without results") << QStringList{u"--test"_s, u"t.ods"_s} << Mode::UsageError
                                          << QStringList{};
  }

  // Only a quiz to run, with or without a lab's hand-in folder, needs the
  // window; every other option is answered without a display.
  void window_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("wanted");
    QTest::newRow("nothing") << QStringList{} << true;
    QTest::newRow("a file") << QStringList{u"a.zorva"_s} << true;
    QTest::newRow("hand-in") << QStringList{u"--hand-in"_s, u"-папка"_s, u"a.zorva"_s} << true;
    QTest::newRow("hand-in=") << QStringList{u"--hand-in=папка"_s} << true;
    QTest::newRow("check") << QStringList{u"--check"_s, u"a.zorva"_s} << false;
    QTest::newRow("results") << QStringList{u"--results"_s, u"папка"_s} << false;
    QTest::newRow("hand-in and results") << QStringList{u"--hand-in"_s, u"п"_s, u"--results"_s, u"п"_s} << false;
  }
  void window() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, wanted);
    QCOMPARE(wantsWindow(QStringList{u"zorva"_s} + arguments), wanted);
  }
  void modes() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Mode, mode);
    QFETCH(QStringList, files);
    using Mode = CommandLine::Mode;
    const CommandLine command = parseCommandLine(QStringList{u"zorva"_s} + arguments);
    QCOMPARE(command.mode, mode);
    QCOMPARE(command.files, files);
    if (arguments.contains(u"--hand-in"_s) && mode == Mode::Run) QCOMPARE(command.handInFolder, u"папка"_s);
    if (mode == Mode::Results) QCOMPARE(command.quizFile + command.tableFile, u"t.odsk.csv"_s);
  }

  // A password in an address on the command line is warned of: every
  // user of the computer reads it in the process list.
  void passwordOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("warned");
    QTest::newRow("hand-in with a password") << QStringList{u"--hand-in"_s, u"https://u:p@cloud.school.bg/dav/"_s} << true;
    QTest::newRow("results with a password") << QStringList{u"--results"_s, u"https://u:p@cloud.school.bg/dav/"_s} << true;
    QTest::newRow("an address without one") << QStringList{u"--hand-in"_s, u"https://u@cloud.school.bg/dav/"_s} << false;
    QTest::newRow("a folder") << QStringList{u"--hand-in"_s, u"папка"_s} << false;
  }
  void passwordOnTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, warned);
    const QString warning = parseCommandLine(QStringList{u"zorva"_s} + arguments).warning;
    QCOMPARE(warning.contains(u"~/.netrc"_s), warned);
  }

  // The help names the options and the file; a usage error says what is
  // wrong before it.
  void messages() {
    const QString help = parseCommandLine({u"zorva"_s, u"--help"_s}).message;
    for (const QString &part : {u"--check"_s, u"--help"_s, u"--version"_s, u"FILE"_s})
      QVERIFY2(help.contains(part), qPrintable(part));
    // Every kind of quiz file, by the description the open dialog and the
    // manual page take too; a .txt is no kind of its own.
    for (QString pattern : QuizFileFormats::patterns()) {
      const QString suffix = pattern.remove(u'*');
      QVERIFY2(help.contains(suffix) && QuizFileFormats::dialogFilter().contains(suffix), qPrintable(suffix));
    }
    QVERIFY(!help.contains(u"(.gift, .txt)"_s));
    const QString error = parseCommandLine({u"zorva"_s, u"--check"_s}).message;
    QVERIFY(error.startsWith(u"--check needs at least one FILE."_s));
    QVERIFY(parseCommandLine({u"zorva"_s, u"--colour"_s}).message.contains(u"colour"_s));
  }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
