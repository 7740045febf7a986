// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "app/check_command.h"

using namespace Qt::Literals::StringLiterals;

// zorva --check on the fixture files, run from their folder so that the
// lines name them as a teacher would type them.
class TestCheckCommand : public QObject {
  Q_OBJECT

  // The password of the hand-in addresses, which no line may print.
  static inline const QByteArray kPassword = "тайна";

 private slots:
  void initTestCase() {
    // The empty u"" prefix makes the literal joined with the macro's string a UTF-16 one. Running
    // from the fixtures folder lets relative names such as small.zorva resolve, and they are
    // printed as given.
    QVERIFY(QDir::setCurrent(u"" ZORVA_SOURCE_DIR "/tests/fixtures/files"_s));
    // A folder of tests: one too large to be read, a note that is no test,
    // and a folder of pictures without tests.
    QVERIFY(m_temporary.isValid());
    // resize extends the file to one byte over 1 MiB without writing content. The checker must
    // refuse the file by size, as the folder row expects.
    QFile large(m_temporary.filePath(u"large.zorva"_s));
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(1024 * 1024 + 1));
    // When a folder is checked, this .txt gives no line, though a .txt named on its own is read as
    // GIFT.
    QFile note(m_temporary.filePath(u"note.txt"_s));
    QVERIFY(note.open(QIODevice::WriteOnly) && note.write("бележка") > 0);
    // The empty subfolder is the "folder without tests" case.
    QVERIFY(QDir(m_temporary.path()).mkdir(u"pictures"_s));
    // A folder of good files: a table with one form of every count, a GIFT
    // bank with a question passed over, a CSV and a TSV table.
    QVERIFY(QDir(m_temporary.path()).mkdir(u"good"_s));
    QByteArray table = "Заглавие\tФорми\n";
    for (int i = 1; i <= 21; ++i) {
      const QByteArray number = QByteArray::number(i);
      // Row 1 gets an empty third cell and a picture in the fourth, so i == 1 writes "израз
      // 1\tзначение 1\t\tbull.png".
      table += "израз " + number + "\tзначение " + number + (i == 1 ? "\t\tbull.png\n" : "\n");
    }
    // The last line, with an empty expression, is the one extra value. With 21 rows, the expected
    // line uses the same word form as after 1, while 2 and 3 take another.
    write(u"good/forms.zorva"_s, table + "\tизлишно\n");
    // The copied picture lets row 1's reference resolve, giving "1 картинка".
    QVERIFY(QFile::copy(u"" ZORVA_SOURCE_DIR "/examples/pictures/bull.png"_s,
                        m_temporary.filePath(u"good/bull.png"_s)));
    write(u"good/bank.gift"_s, "// Вградени отговори и въпрос за съпоставяне.\n"
                               "::Изречение::Котката {1:MC:=мяука~лае}.\n\n::Двойки::{=а -> А =б -> Б}\n");
    // Both tables have two rows, so the checker is expected to read comma- and tab-separated files
    // alike.
    write(u"good/table.csv"_s, "Заглавие,CSV\nа,А\nб,Б\n");
    write(u"good/table.tsv"_s, "Заглавие\tTSV\nа\tА\nб\tБ\n");
    // Exams: a hand-in folder that is not there, feedback "без" with
    // nowhere to go, and one ready for the lab.
    QVERIFY(QDir(m_temporary.path()).mkdir(u"exam"_s));
    write(u"exam/missing-folder.zorva"_s, "Заглавие\tИзпит\nПредаване\tРезултати 7б\nа\tА\nб\tБ\n");
    // The settings sit in the GIFT file's comment lines. Feedback "без" with no hand-in is
    // reported on the feedback line.
    write(u"exam/no-place.gift"_s, "// Оценки: 50 63 75 88\n// Обратна връзка: без\n::Изпит:: {\n=а -> А\n=б -> Б\n}\n");
    // "../good" names a folder that exists, so this exam passes with status 0.
    write(u"exam/ready.zorva"_s, "Заглавие\tИзпит\nПредаване\t../good\nОбратна връзка\tбез\nа\tА\nб\tБ\n");
    // Exams handed in to a server: a share link over https, over plain
    // http to another computer and to this one, and no folder's address.
    write(u"exam/cloud.gift"_s, "// Предаване: https://ucitel:" + kPassword + "@cloud.example/public.php/webdav/\n"
                                "::Изпит:: {\n=а -> А\n=б -> Б\n}\n");
    write(u"exam/clear.zorva"_s, "Заглавие\tИзпит\nПредаване\thttp://ucitel:" + kPassword +
                                     "@school.example/dav\nа\tА\nб\tБ\n");
    // The same address to localhost gives no note.
    write(u"exam/local.zorva"_s, "Заглавие\tИзпит\nПредаване\thttp://ucitel:" + kPassword +
                                     "@localhost:8080/dav/\nа\tА\nб\tБ\n");
    // An exam with a class list that is not there and a hand-in folder
    // that is not there either, and every setting of its own.
    write(u"exam/everything.zorva"_s,
          "Заглавие\tИзпит\nПодредба\tразбъркана\nОбратна връзка\tоценка\nПодсказка\tне\nОпити\t1\n"
          "Време\t40\nОценки\t50 63 75 88\nУченици\t7в.csv\nПредаване\tРезултати 7в\nа\tА\nб\tБ\n");
    // A query in the address makes it no folder's, so this fails with status 1.
    write(u"exam/query.zorva"_s, "Заглавие\tИзпит\nПредаване\thttps://cloud.example/s/AbC?dir=x\nа\tА\nб\tБ\n");
  }

  // Each row gives the files checked, the expected start of each printed line in order, and the
  // exit status.
  void printsEachFile_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("lines");  // each printed line begins so
    QTest::addColumn<int>("status");
    QTest::newRow("table") << QStringList{u"small.zorva"_s}
                           << QStringList{u"small.zorva: 3 израза, 1 излишно значение, 0 картинки"_s} << 0;
    // A path passed absolute is printed absolute.
    QTest::newRow("one of each: a word's form for one")
        << QStringList{m_temporary.filePath(u"good/forms.zorva"_s)}
        << QStringList{m_temporary.filePath(u"good/forms.zorva: 21 израз, 1 излишно значение, 1 картинка"_s)} << 0;
    // A GIFT file prints one line per matching question, each with its title in brackets.
    QTest::newRow("GIFT, a line per matching question")
        << QStringList{u"questions.gift"_s}
        << QStringList{u"questions.gift [Числа]: 3 израза, 0 излишни значения, 0 картинки"_s,
                       u"questions.gift [Цветове]: 2 израза, 1 излишно значение, 0 картинки"_s}
        << 0;
    // A note is printed with its line number but leaves the status at 0.
    QTest::newRow("GIFT, a question passed over: its note, and the file is good")
        << QStringList{m_temporary.filePath(u"good/bank.gift"_s)}
        << QStringList{m_temporary.filePath(u"good/bank.gift: 2 израза, 0 излишни значения, 0 картинки"_s),
                       m_temporary.filePath(u"good/bank.gift:2: Отговорите „{1:MC:…}“ са вградени (Cloze)"_s)}
        << 0;
    QTest::newRow(".txt read as GIFT") << QStringList{u"one-question.txt"_s}
                                       << QStringList{u"one-question.txt: 2 израза, 1 излишно значение"_s} << 0;
    // Every problem is listed, each by its line, after the file's summary line.
    QTest::newRow("every problem of a table, by line")
        << QStringList{u"problems.zorva"_s}
        << QStringList{u"problems.zorva: В теста има 1 израз"_s, u"problems.zorva:3: Изразът „глава“ няма значение"_s,
                       u"problems.zorva:4: Картинката „липсва.png“ липсва"_s,
                       u"problems.zorva:5: Значението „ДЛАН“ вече е на ред 4"_s,
                       u"problems.zorva:6: Второ заглавие"_s, u"problems.zorva:7: Редът има 5 клетки"_s}
        << 1;
    QTest::newRow("GIFT without a matching question")
        << QStringList{u"no-matching.gift"_s}
        << QStringList{u"no-matching.gift: Във файла няма въпрос за съпоставяне"_s} << 1;
    QTest::newRow("missing file") << QStringList{u"липсва.zorva"_s}
                                  << QStringList{u"липсва.zorva: Файлът не съществува"_s} << 1;
    // Only test files directly inside the folder are checked. note.txt, pictures, good and exam
    // give no line, and large.zorva alone sets status 1.
    QTest::newRow("a folder: its .zorva and .gift files")
        << QStringList{m_temporary.path()}
        << QStringList{m_temporary.filePath(u"large.zorva: Файлът е по-голям от 1 MiB"_s)} << 1;
    // The files come in name order: bank, forms, table.csv, table.tsv.
    QTest::newRow("a folder: its tables and GIFT files, in name order")
        << QStringList{m_temporary.filePath(u"good"_s)}
        << QStringList{m_temporary.filePath(u"good/bank.gift: 2 израза"_s),
                       m_temporary.filePath(u"good/bank.gift:2: "_s), m_temporary.filePath(u"good/forms.zorva: 21"_s),
                       m_temporary.filePath(u"good/table.csv: 2 израза"_s),
                       m_temporary.filePath(u"good/table.tsv: 2 израза"_s)}
        << 0;
    // A folder with nothing to check prints the accepted suffixes and still returns 0.
    QTest::newRow("a folder without tests")
        << QStringList{m_temporary.filePath(u"pictures"_s)}
        << QStringList{m_temporary.filePath(u"pictures: няма файлове с тестове "_s) +
                       u"(.ods, .xlsx, .odt, .docx, .zorva, .csv, .tsv, .gift)"_s}
        << 0;
    // After the problem, a settings line still follows. An unset order shows as "азбучна".
    QTest::newRow("an exam: a hand-in folder that is not there, on its line")
        << QStringList{m_temporary.filePath(u"exam/missing-folder.zorva"_s)}
        << QStringList{m_temporary.filePath(u"exam/missing-folder.zorva:2: Папката за предаване „"_s) +
                       QDir::toNativeSeparators(m_temporary.filePath(u"exam/Резултати 7б"_s)) +
                       u"“ не става: папката липсва."_s,
                       m_temporary.filePath(u"exam/missing-folder.zorva: настройки: подредба азбучна; "_s)}
        << 1;
    QTest::newRow("an exam: every problem at once, then a line of its settings")
        << QStringList{m_temporary.filePath(u"exam/everything.zorva"_s)}
        << QStringList{m_temporary.filePath(u"exam/7в.csv: Файлът не съществува"_s),
                       m_temporary.filePath(u"exam/everything.zorva:9: Папката за предаване „"_s),
                       m_temporary.filePath(u"exam/everything.zorva: настройки: подредба разбъркана; обратна връзка "
                                            "оценка; подсказка не; опити 1; време 40 мин.; оценки 50 63 75 88; "
                                            "предаване „"_s) +
                           QDir::toNativeSeparators(m_temporary.filePath(u"exam/Резултати 7в"_s)) +
                           u"“; ученици „"_s + QDir::toNativeSeparators(m_temporary.filePath(u"exam/7в.csv"_s)) +
                           u"“ (не е прочетен)"_s}
        << 1;
    QTest::newRow("an exam: no feedback and nowhere to hand in")
        << QStringList{m_temporary.filePath(u"exam/no-place.gift"_s)}
        << QStringList{m_temporary.filePath(u"exam/no-place.gift:2: При обратна връзка „без“"_s),
                       m_temporary.filePath(u"exam/no-place.gift: настройки: "_s)}
        << 1;
    // Settings the file leaves out are printed with their defaults.
    QTest::newRow("an exam ready for the lab")
        << QStringList{m_temporary.filePath(u"exam/ready.zorva"_s)}
        << QStringList{m_temporary.filePath(u"exam/ready.zorva: 2 израза"_s),
                       m_temporary.filePath(u"exam/ready.zorva: настройки: подредба азбучна; обратна връзка без; "
                                            "подсказка да; опити без ограничение; време без ограничение; оценки няма; "
                                            "предаване „"_s) +
                           QDir::toNativeSeparators(m_temporary.filePath(u"good"_s)) + u"“; ученици без списък"_s}
        << 0;
    // The printed address keeps the user name and drops the password.
    QTest::newRow("an exam handed in to a server: named, without the password")
        << QStringList{m_temporary.filePath(u"exam/cloud.gift"_s)}
        << QStringList{m_temporary.filePath(u"exam/cloud.gift: 2 израза, 0 излишни значения, 0 картинки; резултатите "
                                            "се предават на сървъра cloud.example в „https://ucitel@cloud.example/"
                                            "public.php/webdav/“"_s),
                       m_temporary.filePath(u"exam/cloud.gift: настройки: "_s)}
        << 0;
    QTest::newRow("a password over plain http to another computer: a note, and the file is good")
        << QStringList{m_temporary.filePath(u"exam/clear.zorva"_s)}
        << QStringList{m_temporary.filePath(u"exam/clear.zorva: 2 израза, 0 излишни значения, 0 картинки; резултатите "
                                            "се предават на сървъра school.example в „http://ucitel@school.example/dav“"_s),
                       m_temporary.filePath(u"exam/clear.zorva:2: Паролата в адреса за предаване "_s),
                       m_temporary.filePath(u"exam/clear.zorva: настройки: "_s)}
        << 0;
    QTest::newRow("plain http to this computer: no note")
        << QStringList{m_temporary.filePath(u"exam/local.zorva"_s)}
        << QStringList{m_temporary.filePath(u"exam/local.zorva: 2 израза, 0 излишни значения, 0 картинки; резултатите "
                                            "се предават на сървъра localhost:8080"_s),
                       m_temporary.filePath(u"exam/local.zorva: настройки: "_s)}
        << 0;
    QTest::newRow("an address that is no folder's, on its line")
        << QStringList{m_temporary.filePath(u"exam/query.zorva"_s)}
        << QStringList{m_temporary.filePath(u"exam/query.zorva:2: Адресът за предаване „https://cloud.example/s/AbC?dir=x“ "
                                            "не става: адресът на папка не съдържа „?“ или „#“"_s),
                       m_temporary.filePath(u"exam/query.zorva: настройки: "_s)}
        << 1;
    // A missing file does not stop the check of the files after it. Any failing file makes the
    // status 1.
    QTest::newRow("one bad file among good ones")
        << QStringList{u"small.zorva"_s, u"липсва.zorva"_s, u"one-question.txt"_s}
        << QStringList{u"small.zorva: 3 израза"_s, u"липсва.zorva: Файлът не съществува"_s,
                       u"one-question.txt: 2 израза"_s}
        << 1;
  }
  void printsEachFile() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, lines);
    QFETCH(int, status);
    QString output;
    QTextStream out(&output);
    // The exit status is compared first, then the text written to the stream.
    QCOMPARE(checkFiles(files, out), status);
    // Every row, not only the server ones, must keep the password out of the output.
    QVERIFY(!output.contains(QString::fromUtf8(kPassword)));
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList printed = output.split(u'\n', Qt::SkipEmptyParts);
    // Comparing the count first catches extra or missing lines before any prefix is checked.
    QCOMPARE(printed.size(), lines.size());
    // Only prefixes are compared, so the rest of a line may change. A failing line is printed.
    for (qsizetype i = 0; i < lines.size(); ++i)
      QVERIFY2(printed.at(i).startsWith(lines.at(i)), qPrintable(printed.at(i)));
  }

  // What the program ships passes its own check: zorva --check examples/*
  void examplesPass() {
    const QDir examples(u"" ZORVA_SOURCE_DIR "/examples"_s);
    QStringList files;
    for (const QString &name : examples.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      files << examples.filePath(name);
    // This guards against an empty or misplaced folder passing with nothing checked.
    QVERIFY(files.size() >= 3);
    QString output;
    QTextStream out(&output);
    // On failure, the checker's full output is printed.
    QVERIFY2(checkFiles(files, out) == 0, qPrintable(output));
  }

 private:
  // A QVERIFY failure here returns from this helper alone. It is recorded against the calling
  // test, which goes on.
  void write(const QString &name, const QByteArray &bytes) {
    QFile file(m_temporary.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
  }

  // The folder and everything written into it are removed when the test object is destroyed.
  QTemporaryDir m_temporary;
};

// The GUI-less main creates a QCoreApplication, so the checks run without a display.
QTEST_GUILESS_MAIN(TestCheckCommand)
#include "tst_check_command.moc"
