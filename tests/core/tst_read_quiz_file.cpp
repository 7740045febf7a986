// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QTest>

#include "core/readers/gift/gift_reader.h"
#include "core/readers/text/read_cancellation.h"
#include "core/readers/read_quiz_file.h"
#include "core/readers/office/documents/document_reader.h"
#include "core/readers/office/sheets/spreadsheet_reader.h"
#include "core/readers/text/table_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A small tab table in UTF-16 of the byte order `order`, after `mark`.
QByteArray utf16(const QByteArray &mark, QSysInfo::Endian order) {
  QByteArray bytes = mark;
  for (const QChar c : u"Заглавие\tT\nа\tА\nб\tБ\n"_s) {
    const char high = char(c.unicode() >> 8);
    const char low = char(c.unicode() & 0xff);
    bytes += order == QSysInfo::LittleEndian ? low : high;
    bytes += order == QSysInfo::LittleEndian ? high : low;
  }
  return bytes;
}

}  // namespace

// A file as a teacher's program saves it, read by its name and what it
// holds: the quiz it gives, or the one problem that says what it is.
class TestReadQuizFile : public QObject {
  Q_OBJECT

 private slots:
  void readsWhatTeachersSave_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");  // "title: first phrase", or a part of the problem
    QTest::newRow("CSV with commas (Calc)")
        << u"тест.csv"_s << "Заглавие,Идиоми\nдума,значение\n\"друга, още\",друго\n"_ba << u"Идиоми: дума"_s;
    QTest::newRow("CSV with semicolons (Excel in Bulgarian)")
        << u"тест.csv"_s << "Заглавие;Идиоми\r\nдума;\"значение; още\"\r\nдруга;друго\r\n"_ba << u"Идиоми: дума"_s;
    QTest::newRow("CSV: doubled quotes and a line break in a cell")
        << u"тест.csv"_s << "Заглавие,Идиоми\n\"\"\"да\"\"\",съгласие,\"ред 1\nред 2\"\nб,Б\n"_ba
        << u"Идиоми: \"да\""_s;
    QTest::newRow("a tab table named .txt") << u"тест.txt"_s << "Заглавие\tT\nа\tА\nб\tБ\n"_ba << u"T: а"_s;
    QTest::newRow("a tab table named .tsv") << u"тест.tsv"_s << "Заглавие\tT\nа\tА\nб\tБ\n"_ba << u"T: а"_s;
    QTest::newRow("GIFT named .txt") << u"въпроси.txt"_s << "::Q::{=а -> А =б -> Б}\n"_ba << u"Q: а"_s;
    QTest::newRow("GIFT named .txt, opening with a comment")
        << u"въпроси.txt"_s << "// Заглавие\tне\n::Q::{=а -> А =б -> Б}\n"_ba << u"Q: а"_s;
    QTest::newRow("a tab table opening with its instructions, named .txt")
        << u"тест.txt"_s << "Указание\tСвържете.\nЗаглавие\tT\nа\tА\nб\tБ\n"_ba << u"T: а"_s;
    QTest::newRow("a table opening with its heading, named .tsv")
        << u"тест.tsv"_s << "Израз;Значение\nЗаглавие;T\nа;А\nб;Б\n"_ba << u"T: а"_s;
    QTest::newRow("items alone, named .txt, are no table") << u"тест.txt"_s << "а\tА\nб\tБ\n"_ba
                                                           << u"няма въпрос за съпоставяне"_s;
    QTest::newRow("a tab table with an empty title, named .txt")
        << u"тест.txt"_s << "Заглавие\t\nа\tА\nб\tБ\n"_ba << u"Заглавието е празно"_s;
    QTest::newRow("CSV: the separator is the first one outside quotes")
        << u"тест.csv"_s << "\"пак, пак\";отново\nЗаглавие;Пословици, поговорки\nб;Б\n"_ba
        << u"Пословици, поговорки: пак, пак"_s;
    QTest::newRow("UTF-16 LE with its mark, named .txt") << u"тест.txt"_s << utf16("\xff\xfe", QSysInfo::LittleEndian)
                                                         << u"T: а"_s;
    QTest::newRow("UTF-16 BE with its mark, named .txt") << u"тест.txt"_s << utf16("\xfe\xff", QSysInfo::BigEndian)
                                                         << u"T: а"_s;
    QTest::newRow("GIFT: HTML's named entities and &#X430;")
        << u"въпроси.gift"_s << "::Q::[html]{=&bdquo;&\\#X430;&ldquo; &mdash; &laquo;б&raquo;&hellip; -> А =в -> Б}\n"_ba
        << u"Q: „а“ — «б»…"_s;
    QTest::newRow("Latin-1 with no Cyrillic is not Windows-1251") << u"тест.txt"_s << "Title\tT\ncaf\xe9\tcoffee\nth\xe9\ttea\n"_ba
                                                                   << u"не е записан в UTF-8"_s;
    QTest::newRow("Windows-1251 .txt") << u"тест.txt"_s
                                       << QByteArray("\xc7\xe0\xe3\xeb\xe0\xe2\xe8\xe5\tT\n\xe0\t\xc0\n\xe1\t\xc1\n")
                                       << u"T: а"_s;
    QTest::newRow("one cell a row") << u"тест.csv"_s << "Заглавие|T\nа|А\nб|Б\n"_ba
                                    << u"разделяйте клетките с „,“, „;“ или TAB"_s;
    QTest::newRow(".zorva keeps to TABs") << u"тест.zorva"_s << "Заглавие;T\nа;А\nб;Б\n"_ba
                                          << u"разделяйте клетките с TAB"_s;
    QTest::newRow("a Word document") << u"тест.docx"_s << "PK\x03\x04\x14\0\0\0"_ba << u"документ на Word"_s;
    QTest::newRow("a Writer document") << u"тест.odt"_s << "PK\x03\x04\x14\0\0\0"_ba << u"документ на Word или Writer"_s;
    QTest::newRow("an old Office file named .doc") << u"тест.doc"_s << "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\0\0"_ba
                                                   << u"стар Word (.doc)"_s;
    QTest::newRow("RTF") << u"тест.rtf"_s << "{\\rtf1\\ansi Заглавие}"_ba << u"RTF"_s;
    QTest::newRow("PDF") << u"тест.pdf"_s << "%PDF-1.4\n"_ba << u"документ PDF"_s;
    QTest::newRow("a picture named .zorva") << u"тест.zorva"_s << "\x89PNG\r\n\x1a\n\0\0"_ba << u"картинка"_s;
    QTest::newRow("GIFT on BMI") << u"въпроси.gift"_s << "BMI и ръст {=а -> А =б -> Б}\n"_ba << u"въпроси: а"_s;
    QTest::newRow("a table row BMW") << u"тест.zorva"_s << "BMW\tкола\nЗаглавие\tT\nб\tБ\n"_ba << u"T: BMW"_s;
    QTest::newRow("a bitmap named .txt") << u"тест.txt"_s
                                         << QByteArray("BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0", 30)
                                         << u"картинка"_s;
    QTest::newRow("a binary file") << u"тест.txt"_s << "ELF\0\0\x01"_ba << u"двоичен файл"_s;
    QTest::newRow("a spreadsheet over 1 MiB") << u"тест.ods"_s << QByteArray(1024 * 1024 + 1, 'x')
                                              << u"махнете вмъкнатите в нея картинки"_s;
    QTest::newRow("a Word document over 1 MiB") << u"тест.docx"_s << QByteArray(1024 * 1024 + 1, 'x')
                                                << u"махнете вмъкнатите в него картинки"_s;
    QTest::newRow("a text over 1 MiB") << u"тест.csv"_s << QByteArray(1024 * 1024 + 1, 'x')
                                       << u"разделете теста"_s;
  }
  void readsWhatTeachersSave() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const QuizFile read = readQuizFile(file.fileName());
    if (read.isUsable()) {
      const Content &quiz = read.quizzes.first();
      QCOMPARE(quiz.title + u": "_s + quiz.items.value(0).phrase, expected);
    } else {
      QCOMPARE(read.problems.size(), 1);
      QVERIFY2(read.problems.first().message.contains(expected), qPrintable(read.problems.first().message));
    }
  }

  // A table of any kind without a title row is called by its file's name,
  // and a note says so.
  void titlesAnUntitledTableByItsFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");  // "title: first phrase"
    QTest::newRow(".txt under a heading") << u"Идиоми 6а.txt"_s << "Израз\tЗначение\nа\tА\nб\tБ\n"_ba
                                         << u"Идиоми 6а: а"_s;
    QTest::newRow(".csv under a heading, as Excel in Bulgarian saves it")
        << u"тест.csv"_s << "Израз;Значение\r\nа;А\r\nб;Б\r\n"_ba << u"тест: а"_s;
    QTest::newRow(".tsv opening with an instruction") << u"тест.tsv"_s << "Указание\tСвържете.\nа\tА\nб\tБ\n"_ba
                                                      << u"тест: а"_s;
    QTest::newRow(".zorva of items alone") << u"тест.zorva"_s << "а\tА\nб\tБ\n"_ba << u"тест: а"_s;
  }
  void titlesAnUntitledTableByItsFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const QuizFile read = readQuizFile(file.fileName());
    QCOMPARE(read.problems, QList<Problem>());
    QCOMPARE(read.quizzes.constFirst().title + u": "_s + read.quizzes.constFirst().items.value(0).phrase, expected);
    const QString title = expected.section(u':', 0, 0);
    QCOMPARE(read.notes,
             (QList<Problem>{{0, u"Няма ред „Заглавие“: за заглавие на теста е взето името на файла „%1“."_s.arg(title)}}));
  }

  // Another program's file, told by what it holds: what it is, what to do
  // with it, and the formats the program reads, spreadsheets first.
  void refusesOtherProgramsFiles_data() {
    QTest::addColumn<QString>("source");  // a file saved by the program, or empty
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Excel 97-2003 by Gnumeric") << u"small.xls"_s << u"тест.xls"_s << QByteArray()
                                               << u"стар Excel (.xls)"_s;
    QTest::newRow("Excel 97-2003 named .txt") << u"small.xls"_s << u"тест.txt"_s << QByteArray()
                                              << u"запишете като .ods или .xlsx"_s;
    QTest::newRow("Word 97-2003 by LibreOffice, named .xls") << u"small.doc"_s << u"тест.xls"_s << QByteArray()
                                                             << u"стар Word (.doc)"_s;
    QTest::newRow("RTF") << QString() << u"тест.rtf"_s << "{\\rtf1\\ansi Заглавие}"_ba << u"го запишете като .odt"_s;
    QTest::newRow("PDF") << QString() << u"тест.pdf"_s << "%PDF-1.4\n"_ba << u"документ PDF"_s;
    QTest::newRow("a presentation") << QString() << u"тест.pptx"_s << QByteArray("PK\x03\x04\x14\0\0\0", 8)
                                    << u"презентация"_s;
    QTest::newRow("a binary file") << QString() << u"тест.txt"_s << "ELF\0\0\x01"_ba << u"двоичен файл"_s;
  }
  void refusesOtherProgramsFiles() {
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (source.isEmpty()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    } else {
      QVERIFY(QFile::copy(u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/"_s + source, path));
    }
    const QuizFile read = readQuizFile(path);
    QCOMPARE(read.problems.size(), 1);
    const QString message = read.problems.first().message;
    QVERIFY2(message.contains(expected) && message.contains(u"(.ods, .xlsx)"_s), qPrintable(message));
  }

  // Asked to stop, each reader stops where it stands and gives no quiz;
  // the read says it stopped. Without the request the same files are read.
  void readersStopWhenAsked() {
    const QString folder = u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/"_s;
    const auto bytesOf = [&folder](const QString &name) {
      QFile file(folder + name);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    std::atomic_bool stop = true;
    {
      const ReadCancellation::Scope scope(stop);
      QVERIFY(!TableReader::read(bytesOf(u"small.zorva"_s), folder).isUsable());
      QVERIFY(!GiftReader::read(bytesOf(u"questions.gift"_s), u"въпроси"_s).isUsable());
      for (const QString &name : {u"small.ods"_s, u"small.xlsx"_s}) {
        const std::optional<Sheet> sheet = SpreadsheetReader::sheetOf(bytesOf(name));
        QVERIFY2(!sheet || sheet->rows.isEmpty(), qPrintable(name));
      }
      for (const QString &name : {u"small.odt"_s, u"small.docx"_s}) {
        const std::optional<Sheet> sheet = DocumentReader::sheetOf(bytesOf(name));
        QVERIFY2(!sheet || sheet->rows.isEmpty(), qPrintable(name));
      }
      QCOMPARE(readQuizFile(folder + u"small.zorva"_s).problems, (QList<Problem>{{0, u"Четенето на файла е спряно."_s}}));
    }
    QVERIFY(readQuizFile(folder + u"small.ods"_s).isUsable());
    QVERIFY(readQuizFile(folder + u"small.docx"_s).isUsable());
  }
};

QTEST_GUILESS_MAIN(TestReadQuizFile)
#include "tst_read_quiz_file.moc"
