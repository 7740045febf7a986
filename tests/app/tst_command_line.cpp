#include <QTest>

#include "app/command_line.h"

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
  }
  void modes() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Mode, mode);
    QFETCH(QStringList, files);
    const CommandLine command = parseCommandLine(QStringList{u"zorva"_s} + arguments);
    QCOMPARE(command.mode, mode);
    QCOMPARE(command.files, files);
  }

  // The help names the options and the file; a usage error says what is
  // wrong before it.
  void messages() {
    const QString help = parseCommandLine({u"zorva"_s, u"--help"_s}).message;
    for (const QString &part : {u"--check"_s, u"--help"_s, u"--version"_s, u"FILE"_s})
      QVERIFY2(help.contains(part), qPrintable(part));
    const QString error = parseCommandLine({u"zorva"_s, u"--check"_s}).message;
    QVERIFY(error.startsWith(u"--check needs at least one FILE."_s));
    QVERIFY(parseCommandLine({u"zorva"_s, u"--colour"_s}).message.contains(u"colour"_s));
  }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
