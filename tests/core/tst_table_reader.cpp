// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QStringEncoder>
#include <QTest>

#include "content_digest.h"
#include "core/readers/text/table_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every test here reads through this helper, so each one hands TableReader the system's temporary
// folder as its second argument.
QuizFile readTable(const QByteArray &bytes) { return TableReader::read(bytes, QDir::tempPath()); }

// A good test whose lines 2 and 3 are items, with `rows` from line 4 on.
QByteArray withItems(const QByteArray &rows) { return "Заглавие\tT\nа\tА\nб\tБ\n"_ba + rows; }

// `text` as a Windows program saves it: in `encoding`, after `mark`.
QByteArray encoded(const char *encoding, const QString &text, const QByteArray &mark = {}) {
  // The encoder is built with default flags and writes no byte order mark, so `mark` is prepended
  // by hand.
  QStringEncoder encoder(encoding);
  return mark + QByteArray(encoder.encode(text));
}

QByteArray manyRows(int count, const char *pattern) {
  // Every "N" in `pattern` becomes the row's index counted from 0. manyRows(2,
  // "фразаN\tзначениеN\n") gives фраза0 and фраза1, so no two rows repeat a phrase or meaning.
  QByteArray rows;
  for (int i = 0; i < count; ++i)
    rows += QByteArray(pattern).replace("N", QByteArray::number(i));
  return rows;
}

}  // namespace

// Tab-separated text read by TableReader: each data row pairs raw file bytes with either the
// expected digest or the expected problem.
class TestTableReader : public QObject {
  Q_OBJECT

 private slots:
  void readsTables_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("digest");
    QTest::newRow("title and items") << "Заглавие\tИдиоми\nдума\tзначение\nдруга\tдруго\n"_ba
                                     << QStringList{u"Заглавие: Идиоми"_s, u"Указания: вградените"_s,
                                                    u"дума = значение"_s, u"друга = друго"_s};
    // A UTF-8 mark, CR LF endings, blanks around cells, a blank before the colon and a last line
    // without a newline all read like the plain case.
    QTest::newRow("byte order mark, CR LF, blanks around cells")
        << "\xef\xbb\xbf  Заглавие :\t  Идиоми  \r\n дума \t значение \r\nдруга\tдруго"_ba
        << QStringList{u"Заглавие: Идиоми"_s, u"Указания: вградените"_s, u"дума = значение"_s,
                       u"друга = друго"_s};
    const QString windowsText = u"Заглавие\tИдиоми\r\nдума\tзначение\r\nдруга\tдруго\r\n"_s;
    const QStringList windowsDigest{u"Заглавие: Идиоми"_s, u"Указания: вградените"_s, u"дума = значение"_s,
                                    u"друга = друго"_s};
    // All three encodings must give the same digest as the UTF-8 file. Windows-1251 has no mark at
    // all.
    QTest::newRow("UTF-16 LE with its mark (Unicode Text)")
        << encoded("UTF-16LE", windowsText, "\xff\xfe") << windowsDigest;
    QTest::newRow("UTF-16 BE with its mark") << encoded("UTF-16BE", windowsText, "\xfe\xff") << windowsDigest;
    QTest::newRow("Windows-1251 (ANSI)") << encoded("windows-1251", windowsText) << windowsDigest;
    // Keys are matched in any case, with or without a colon. The English heading row is skipped,
    // and the instruction ends with ⏎ like each of its paragraphs.
    QTest::newRow("English keys, any case, colon")
        << "TITLE:\tIdioms\ninstructions:\tPair them.\nPHRASE\tMeaning\na\tA\nb\tB\n"_ba
        << QStringList{u"Заглавие: Idioms"_s, u"Указания: Pair them.⏎"_s, u"a = A"_s, u"b = B"_s};
    // Instruction rows join in file order, each adding ⏎. The empty one adds an empty paragraph,
    // and the quoted cell on two lines gives two paragraphs: "Первый ред⏎⏎Трети⏎четвърти⏎" is
    // built as "Първи ред⏎" + "⏎" + "Трети⏎четвърти⏎".
    QTest::newRow("instruction lines in order, wherever they stand")
        << "Указание\tПърви ред\nЗаглавие\tT\nа\tА\nУказания\t\nб\tБ\nУказание\t\"Трети\nчетвърти\"\n"_ba
        << QStringList{u"Заглавие: T"_s, u"Указания: Първи ред⏎⏎Трети⏎четвърти⏎"_s, u"а = А"_s, u"б = Б"_s};
    // Rows starting with #, the heading row, an empty row and a row of only TABs are all skipped.
    QTest::newRow("heading, comments, empty rows passed over")
        << "# коментар\tс клетки\nЗаглавие\tT\nИзраз\tЗначение\tОбяснение\tКартинка\n\n\t\t\t\nа\tА\n#б\tБ\nв\tВ\n"_ba
        << QStringList{u"Заглавие: T"_s, u"Указания: вградените"_s, u"а = А"_s, u"в = В"_s};
    // A doubled quote inside quotes becomes one quote. A quoted explanation may follow a blank and
    // span lines; its lines are trimmed, and the empty one is dropped.
    QTest::newRow("quoted cells: doubled quotes, explanation lines")
        << "Заглавие\tT\n\"\"\"Ура\"\", викна той\"\tрадост\t \"Първи ред\r\nвтори ред\n\n  трети \"\nб\tБ\n"_ba
        << QStringList{u"Заглавие: T"_s, u"Указания: вградените"_s,
                       u"\"Ура\", викна той = радост | Първи ред | втори ред | трети"_s, u"б = Б"_s};
    // A quote or # that does not start a cell is plain text.
    QTest::newRow("a quote inside a cell is text")
        << "Заглавие\tT\nказвам \"да\"\tсъгласявам се\nб\tБ # не е коментар\n"_ba
        << QStringList{u"Заглавие: T"_s, u"Указания: вградените"_s, u"казвам \"да\" = съгласявам се"_s,
                       u"б = Б # не е коментар"_s};
    // Trailing empty cells do not count toward the four-cell limit.
    QTest::newRow("empty cells a spreadsheet adds at the end")
        << "Заглавие\tT\t\t\nа\tА\t\t\t\t\t\nб\tБ\tобяснение\t\n"_ba
        << QStringList{u"Заглавие: T"_s, u"Указания: вградените"_s, u"а = А"_s, u"б = Б | обяснение"_s};
    // 300 characters is the largest cell accepted; the 301-character case below is refused.
    QTest::newRow("a cell of exactly 300 characters")
        << withItems("в\t"_ba + QByteArray(300, 'x') + "\n"_ba)
        << QStringList{u"Заглавие: T"_s, u"Указания: вградените"_s, u"а = А"_s, u"б = Б"_s,
                       u"в = "_s + QString(300, u'x')};
    // Blanks between a closing quote and the TAB are allowed.
    QTest::newRow("blanks after a closing quote")
        << withItems("\"в\"  \t\"В\" \n"_ba)
        << QStringList{u"Заглавие: T"_s, u"Указания: вградените"_s, u"а = А"_s, u"б = Б"_s, u"в = В"_s};
    // An empty phrase, even one made only of blanks, turns its meaning into a distractor.
    QTest::newRow("distractors: a meaning without a phrase")
        << "Заглавие\tT\nа\tА\n\tизлишно\n  \tдруго излишно\nб\tБ\n"_ba
        << QStringList{u"Заглавие: T"_s, u"Указания: вградените"_s, u"а = А"_s, u"б = Б"_s, u"- излишно"_s,
                       u"- друго излишно"_s};
  }
  void readsTables() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, digest);
    const QuizFile read = readTable(file);
    QCOMPARE(read.problems, QList<Problem>());
    QCOMPARE(read.quizzes.size(), 1);
    QCOMPARE(contentDigest(read.quizzes.first()), digest);
    // names holds the one quiz's title.
    QCOMPARE(read.names, QStringList{read.quizzes.first().title});
  }

  // Each file has one fault; the problem names its line and says what to
  // change.
  void reportsProblems_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("advice");
    QTest::newRow("not UTF-8") << withItems("в\t\xc2\xe8\xf1\n"_ba) << 4 << u"„Unicode (UTF-8)“"_s;
    // A file otherwise valid as UTF-8 is not reread as Windows-1251. The bad word is reported on
    // its own line, 5.
    QTest::newRow("UTF-8 with a Windows-1251 word") << withItems("в\tВ\nг\t\xc2\xe8\xf1\n"_ba) << 5
                                                     << u"„Unicode (UTF-8)“"_s;
    QTest::newRow("UTF-16 of an odd number of bytes")
        << encoded("UTF-16LE", u"Заглавие\tT\nа\tА\nб\tБ\n"_s, "\xff\xfe") + "\0"_ba.left(1) << 0 << u"UTF-16"_s;
    QTest::newRow("overlong UTF-8") << withItems("в\t\xc0\xafВ\n"_ba) << 4 << u"„Unicode (UTF-8)“"_s;
    QTest::newRow("UTF-16 surrogate") << withItems("в\t\xed\xa0\x80\n"_ba) << 4 << u"UTF-8"_s;
    QTest::newRow("empty") << QByteArray() << 0 << u"Файлът е празен"_s;
    QTest::newRow("byte order mark and blanks only") << "\xef\xbb\xbf \r\n\t\n"_ba << 0 << u"Файлът е празен"_s;
    QTest::newRow("over 1 MiB") << withItems(QByteArray(1024 * 1024, '#')) << 0 << u"разделете теста"_s;
    QTest::newRow("no title") << "а\tА\nб\tБ\n"_ba << 0 << u"добавете ред с „Заглавие“ в първата клетка"_s;
    // A second title, even in English, is refused on its own line and names the line of the first
    // one.
    QTest::newRow("second title") << withItems("Title\tU\n"_ba) << 4 << u"вече има заглавие на ред 1"_s;
    QTest::newRow("empty title") << "Заглавие\nа\tА\nб\tБ\n"_ba << 1 << u"името на теста във втората клетка"_s;
    // The distractor does not count as an item, so only one item is found.
    QTest::newRow("one item") << "Заглавие\tT\nа\tА\n\tБ\n"_ba << 0 << u"1 израз със значение, а трябват поне 2"_s;
    QTest::newRow("phrase without meaning") << withItems("в\n"_ba) << 4 << u"„в“ няма значение: напишете"_s;
    QTest::newRow("explanation without a phrase") << withItems("\tВ\tобяснение\n"_ba) << 4
                                                  << u"напишете израза в първата клетка"_s;
    QTest::newRow("picture alone") << withItems("\t\t\tкотка.png\n"_ba) << 4 << u"няма израз и значение"_s;
    QTest::newRow("same phrase, other case and blanks") << withItems(" А  \tВ\n"_ba) << 4
                                                        << u"„А“ вече е на ред 2"_s;
    QTest::newRow("distractor repeats a meaning") << withItems("\tб\n"_ba) << 4 << u"Значението „б“ вече е на ред 3"_s;
    // Four cells at most: phrase, meaning, explanation and picture, as in the heading of the case
    // above.
    QTest::newRow("five cells") << withItems("в\tВ\tобяснение\tв.png\tоще\n"_ba) << 4 << u"най-много 4"_s;
    // An unclosed quote is reported on the line where it opens, not where the file ends.
    QTest::newRow("quote not closed, on its first line") << withItems("в\t\"В\nг\tГ\n"_ba) << 4
                                                         << u"сложете „\"“ в края на клетката"_s;
    QTest::newRow("text after the closing quote") << withItems("\"Ура\" казвам\tВ\n"_ba) << 4
                                                  << u"оградете цялата клетка с кавички"_s;
    QTest::newRow("control character") << withItems("в\x01г\tВ\n"_ba) << 4 << u"управляващ знак U+0001"_s;
    // The line break is shown as ␊ in the message, so the phrase stays on one line.
    QTest::newRow("line break in a phrase") << withItems("\"в\nг\"\tВ\n"_ba) << 4 << u"В израза „в␊г“ има нов ред"_s;
    QTest::newRow("TAB in a meaning") << withItems("в\t\"В\tГ\"\n"_ba) << 4 << u"знак за табулация"_s;
    QTest::newRow("CR without LF") << withItems("в\tВ\rг\tГ\n"_ba) << 4 << u"(CR)"_s;
    QTest::newRow("line separator U+2028 in a phrase, shown as a symbol")
        << withItems("в\u2028г\tВ\n"_ba) << 4 << u"В израза „в␤г“ има разделител на редове (U+2028)"_s;
    QTest::newRow("paragraph separator U+2029 in an explanation")
        << withItems("в\tВ\t\"едно\nдв\u2029е\"\n"_ba) << 5 << u"разделител на абзаци (U+2029)"_s;
    QTest::newRow("line break in a picture name") << withItems("в\tВ\t\t\"а\nб.png\"\n"_ba) << 4 << u"нов ред"_s;
    QTest::newRow("cell over 300 characters") << withItems("в\t"_ba + QByteArray(301, 'x') + "\n"_ba) << 4
                                              << u"има 301 знак, а може да има най-много 300 знака"_s;
    QTest::newRow("control character on the third line of a quoted cell")
        << withItems("в\tВ\t\"едно\nдве\nт\x01ри\"\n"_ba) << 6 << u"управляващ знак U+0001"_s;
    QTest::newRow("line counted past a cell of three lines")
        << withItems("в\tВ\t\"едно\nдве\nтри\"\nг\n"_ba) << 7 << u"„г“ няма значение"_s;
    QTest::newRow("items past 200") << "Заглавие\tT\n"_ba + manyRows(201, "фразаN\tзначениеN\n") << 202
                                    << u"Изразите със значение стават повече от 200"_s;
    // The first row past 200 items stops reading. Only one problem is reported, and the pictures
    // after it are never looked at.
    QTest::newRow("reading stops at the limit: no picture past it is checked")
        << "Заглавие\tT\n"_ba + manyRows(200, "фразаN\tзначениеN\n") + manyRows(5, "другаN\tдругоN\t\tN.png\n")
        << 202 << u"Изразите със значение стават повече от 200"_s;
    QTest::newRow("distractors past 50") << withItems(manyRows(51, "\tизлишноN\n")) << 54
                                         << u"Подвеждащите значения стават повече от 50"_s;
  }
  void reportsProblems() {
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, advice);
    const QuizFile read = readTable(file);
    QCOMPARE(read.problems.size(), 1);
    QCOMPARE(read.problems.first().line, line);
    QVERIFY2(read.problems.first().message.contains(advice), qPrintable(read.problems.first().message));
    // Any problem means no quiz is returned.
    QVERIFY(read.quizzes.isEmpty());
  }

  // Problems of one line keep the order they were found in: here the
  // control character, then the length of the same cell.
  void problemsOfOneLineInTheOrderFound() {
    const QuizFile read = readTable(withItems("в\x01"_ba + QByteArray(299, 'x') + "\tВ\n"_ba));
    QCOMPARE(read.problems.size(), 2);
    QCOMPARE(read.problems.at(0).line, 4);
    QCOMPARE(read.problems.at(1).line, 4);
    QVERIFY(read.problems.at(0).message.contains(u"управляващ знак"_s));
    QVERIFY(read.problems.at(1).message.contains(u"301 знак"_s));
  }

  void reportsEveryProblemInLineOrder() {
    const QuizFile read = readTable("а\tА\tобяснение\tа.png\tоще\nб\n\"Ура\" казвам\tВ\nв\x7f\tВ\nг\tГ\nд\tД\n"_ba);
    QList<int> lines;
    for (const Problem &problem : read.problems)
      lines << problem.line;
    QCOMPARE(lines, (QList<int>{0, 1, 2, 3, 4}));
  }

  // A file of nothing but faults gives the problems of its first lines and
  // a note that there are more, not a list as long as the file.
  void keepsTheFirstHundredProblems() {
    // Every row lacks a meaning, and there is no title or item. That makes 152 problems, of which
    // 100 are kept, plus one closing note.
    const QuizFile read = readTable(manyRows(150, "фразаN\t\tобяснениеN\n"));
    QCOMPARE(read.problems.size(), 101);
    QCOMPARE(read.problems.at(0).line, 0);  // no title
    QCOMPARE(read.problems.at(1).line, 0);  // no item
    QCOMPARE(read.problems.at(99).line, 98);
    QVERIFY2(read.problems.last().message.contains(u"и още проблеми"_s), qPrintable(read.problems.last().message));
  }
};

// Builds a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestTableReader)
#include "tst_table_reader.moc"
