// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/content_digest.h"
#include "core/readers/read_quiz_file.h"
#include "fixtures/spreadsheet_parts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace SpreadsheetParts;

// A Calc file whose content declares an entity in a document type.
Parts withDocumentType(Parts parts) {
  // Splices the document type in right after "?>", so it follows the XML declaration and comes
  // before the root. replace acts on every "?>" in the last part, and the helper takes that last
  // part to be the content.
  parts.last().second.replace("?>", "?><!DOCTYPE a [<!ENTITY e \"ee\">]>");
  return parts;
}

// `count` attributes, each of its own name, with `prefix` before each name.
QByteArray attributes(int count, const QByteArray &prefix) {
  // Numbering each name keeps every attribute distinct, so the element stays well-formed and only
  // the count is unusual. For example, attributes(2, "a") gives ` a0="" a1=""`.
  QByteArray xml;
  for (int i = 0; i < count; ++i)
    xml += " " + prefix + QByteArray::number(i) + "=\"\"";
  return xml;
}

// Calc's file, its content.xml written in UTF-16 with a byte order mark.
Parts inUtf16(Parts parts) {
  // Renames the encoding in the XML declaration so that the declaration agrees with the bytes
  // written below.
  const QString xml = QString::fromUtf8(parts.last().second).replace(u"UTF-8"_s, u"UTF-16"_s);
  // Copies the QString's UTF-16 code units as raw bytes, two per unit, after the FF FE byte order
  // mark.
  parts.last().second = QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
  return parts;
}

// An Excel workbook whose list of sheets names its first sheet `times`
// times before its second.
Parts withSheetListed(Parts parts, int times) {
  // Binds each pair by reference so the replacement lands in the returned parts.
  for (auto &[name, bytes] : parts) {
    // Only the workbook part changes: the fixture's entry for sheet S1 is swapped for `times`
    // copies of an entry that keeps just r:id="rId1". Every copy therefore points at the same
    // first sheet, and none has a name or id.
    if (name == u"xl/workbook.xml"_s)
      bytes.replace(R"(<sheet name="S1" sheetId="1" r:id="rId1"/>)",
                    QByteArray(R"(<sheet r:id="rId1"/>)").repeated(times));
  }
  return parts;
}

// An Excel workbook whose workbook, its relationships and its worksheet
// each grow by `bytes` of blanks between empty elements, inside the root.
Parts withPartsPadded(Parts parts, qsizetype bytes) {
  // One stretch is an empty element and 100 KiB of spaces, 6 + 102400 = 102406 bytes.
  const QByteArray stretch = "<pad/>" + QByteArray(100 * 1024, ' ');
  // Adding one repeat rounds up, so the padding is never shorter than `bytes`. For 7 << 20 =
  // 7340032 that is 7340032 / 102406 = 71, plus 1, giving 72 repeats or 7373232 bytes.
  const QByteArray padding = stretch.repeated(bytes / stretch.size() + 1);
  for (auto &[name, part] : parts) {
    // lastIndexOf("</") finds the root's closing tag, so the padding goes inside the root rather
    // than after it. Every worksheet part matches the prefix, so a workbook with several sheets
    // pads each one.
    if (name == u"xl/workbook.xml"_s || name == u"xl/_rels/workbook.xml.rels"_s || name.startsWith(u"xl/worksheets/"))
      part.insert(part.lastIndexOf("</"), padding);
  }
  return parts;
}

// A title row and two items, the fewest the reader accepts (see the "a lone 1" case). Cases that
// append rows after it therefore see them numbered from row 4.
const QByteArray kQuizRows = odsRow({"Заглавие", "Т"}) + odsRow({"пея", "издавам песен"}) + odsRow({"тичам", "бягам"});

}  // namespace

// Spreadsheets read as the teacher sees them in Calc or Excel: the first
// sheet with cells, cells as shown, problems on the sheet's row numbers.
class TestSpreadsheetReader : public QObject {
  Q_OBJECT

 private slots:
  // Saved by LibreOffice Calc from the tab table beside them.
  void readsWhatCalcAndExcelSave_data() {
    // Each row names a fixture file that is compared whole with the same quiz in the program's own
    // format.
    QTest::addColumn<QString>("name");
    QTest::newRow("Calc") << u"small.ods"_s;
    QTest::newRow("Excel") << u"small.xlsx"_s;
  }
  void readsWhatCalcAndExcelSave() {
    QFETCH(QString, name);
    // The leading u"" joins with the macro's string literal into one UTF-16 literal for _s, so the
    // macro must expand to a plain string literal.
    const QString folder = u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/"_s;
    // Both files go through the same readQuizFile, so any difference in what the spreadsheet
    // yields shows up as a list comparison.
    QCOMPARE(outcomeOf(readQuizFile(folder + name)), outcomeOf(readQuizFile(folder + u"small.zorva"_s)));
  }

  // Saved by LibreOffice Calc from calc-features.fods: an empty first
  // sheet, a merged title, paragraphs in a cell, a number and a formula's
  // result as shown, blanks and quotes kept. Calc keeps the number as its
  // own English settings showed it; Excel keeps its value, shown here as
  // Excel shows one in Bulgarian.
  void readsCalcFeatures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    // The second column is the expected text of the "три и половина" cell, which differs between
    // the two writers.
    QTest::newRow("Calc") << u"calc-features.ods"_s << u"3.5"_s;
    QTest::newRow("Excel") << u"calc-features.xlsx"_s << u"3,5"_s;
  }
  void readsCalcFeatures() {
    QFETCH(QString, name);
    QFETCH(QString, number);
    const QuizFile read = readQuizFile(u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/"_s + name);
    // Expected order: title, instructions, items, then the distractor after "- ". ⏎ marks each
    // paragraph of the instruction cell, and " | " joins the explanation's lines.
    QCOMPARE(outcomeOf(read), (QStringList{u"Заглавие: Числа и думи"_s, u"Указания: Първи ред⏎Втори ред⏎"_s,
                                           u"три и половина = "_s + number + u" | Обяснение | на два реда"_s, u"сбор = 5"_s,
                                           u"с   интервали = „кавички“ и \"прави\""_s, u"- подвеждащо"_s}));
  }

  // Written by openpyxl from number-formats.py, and saved again by Calc
  // and Gnumeric: each number shown in its cell's format, the meanings
  // 0,5 and 50% two meanings; a fraction, which the quiz cannot show,
  // shown as General with a note on its row.
  void readsNumbersInTheirFormats_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("openpyxl") << u"number-formats.xlsx"_s;
    // Expects the same date as the first row, so the reader takes the workbook's date system
    // instead of assuming one.
    QTest::newRow("openpyxl, dates from 1904") << u"number-formats-1904.xlsx"_s;
    QTest::newRow("Calc") << u"number-formats-calc.xlsx"_s;
    QTest::newRow("Gnumeric") << u"number-formats-gnumeric.xlsx"_s;
  }
  void readsNumbersInTheirFormats() {
    QFETCH(QString, name);
    const QuizFile read = readQuizFile(u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/"_s + name);
    // Thousands are grouped with no-break spaces (U+00A0) and decimals use a comma, which is how
    // each number's format is rendered in these expectations.
    QCOMPARE(outcomeOf(read), (QStringList{u"Заглавие: Числа във формат"_s, u"Указания: вградените"_s,
                                           u"половина = 0,5"_s, u"петдесет на сто = 50%"_s,
                                           u"рождена дата = 22.09.1908"_s, u"хиляди = 1\u00a0234\u00a0567,89"_s,
                                           u"обед = 12:30"_s, u"цена = 2,50 лв."_s,
                                           u"ден = петък, 1 март 2024"_s, u"дроб = 1,5"_s}));
    // Only the fraction, whose format the quiz cannot show, produces a note.
    QCOMPARE(read.notes.size(), 1);
    // Row 9 is the fraction's row: the title is on row 1 and the eight items follow it.
    QCOMPARE(read.notes.first().line, 9);
    // The note must quote the format code it could not show. QVERIFY2 prints the whole message if
    // it does not.
    QVERIFY2(read.notes.first().message.contains(u"# ?/?"_s), qPrintable(read.notes.first().message));
  }

  // Written by openpyxl from sheet-choice.py, and saved again by Calc: a
  // hidden old test and a notes sheet passed over, and named in a note; a
  // table from column B, numbered, under a heading, titled by its sheet.
  void readsTheSheetThatHoldsTheQuiz_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("openpyxl") << u"sheet-choice.xlsx"_s;
    QTest::newRow("Calc") << u"sheet-choice.ods"_s;
  }
  void readsTheSheetThatHoldsTheQuiz() {
    QFETCH(QString, name);
    const QuizFile read = readQuizFile(u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/"_s + name);
    // The table starts in column B under a heading and with numbers, yet only phrase and meaning
    // pairs reach the items.
    QCOMPARE(outcomeOf(read), (QStringList{u"Заглавие: Идиоми"_s, u"Указания: вградените"_s,
                                           u"меля брашно = говоря празни приказки"_s,
                                           u"хвърлям прах в очите = заблуждавам"_s, u"вдигам пара = ядосвам се"_s}));
    QCOMPARE(read.notes, (QList<Problem>{{0, u"Тестът е прочетен от листа „Идиоми“; листовете преди него са "
                                             "пропуснати: „Стар тест“ (скрит), „Бележки“ (без тест)."_s}}));
  }

  // A sheet named as Excel names a new one gives no title: the file does,
  // and a note says so.
  void titlesAnUntitledSheetByItsFile() {
    const QuizFile read = readQuizFile(u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/untitled-table.xlsx"_s);
    // value(0) yields an empty string instead of failing when the outcome is empty. The title is
    // the file name without its extension.
    QCOMPARE(outcomeOf(read).value(0), u"Заглавие: untitled-table"_s);
    QCOMPARE(read.notes, (QList<Problem>{{0, u"Няма ред „Заглавие“: за заглавие на теста е взето името на файла "
                                             "„untitled-table“."_s}}));
  }

  // Tables as teachers lay them out in a sheet named "т.ods" with no name
  // on its tab; the quiz's title is the file's name when no row gives one.
  void readsTheTableWhereItStands_data() {
    // Each case is a grid of cells, row by row, turned into a one-sheet Calc file by odsOf.
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("expected");
    // The file is named "т.ods", so wherever no row gives a title, the expected title is "т".
    const QStringList twoItems{u"Заглавие: т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s,
                               u"тичам = бягам"_s};
    // A first column counting 1, 2 is taken as row numbers and dropped, leaving phrase and
    // meaning.
    QTest::newRow("numbered rows")
        << QList<QStringList>{{u"1"_s, u"пея"_s, u"издавам песен"_s}, {u"2"_s, u"тичам"_s, u"бягам"_s}} << twoItems;
    QTest::newRow("numbered with points, a title, an explanation")
        << QList<QStringList>{{u"Заглавие"_s, u"т"_s},
                              {u"1."_s, u"пея"_s, u"издавам песен"_s, u"с глас"_s},
                              {u"2."_s, u"тичам"_s, u"бягам"_s}}
        << QStringList{u"Заглавие: т"_s, u"Указания: вградените"_s, u"пея = издавам песен | с глас"_s,
                       u"тичам = бягам"_s};
    // The first two columns are empty, and the heading row's words in capitals with colons are
    // still seen as a heading and skipped. The last row's empty phrase makes "летя" a distractor.
    QTest::newRow("from column C, under a heading in capitals with colons, a distractor")
        << QList<QStringList>{{u""_s, u""_s, u"ФРАЗА:"_s, u"Значение:"_s},
                              {u""_s, u""_s, u"пея"_s, u"издавам песен"_s},
                              {u""_s, u""_s, u"тичам"_s, u"бягам"_s},
                              {u""_s, u""_s, u""_s, u"летя"_s}}
        << twoItems + QStringList{u"- летя"_s};
    // Heading labels that carry their own numbers ("1. Idiom") and row numbers with ")" are both
    // recognised.
    QTest::newRow("an English heading, numbered, over numbered rows")
        << QList<QStringList>{{u"No"_s, u"1. Idiom"_s, u"2. Definition"_s},
                              {u"1)"_s, u"пея"_s, u"издавам песен"_s},
                              {u"2)"_s, u"тичам"_s, u"бягам"_s}}
        << twoItems;
    // With only two columns, the numbers cannot be row numbers, because that would leave no
    // meaning, so they stay phrases.
    QTest::newRow("numbers as phrases, with no third column, stay phrases")
        << QList<QStringList>{{u"1"_s, u"едно"_s}, {u"2"_s, u"две"_s}}
        << QStringList{u"Заглавие: т"_s, u"Указания: вградените"_s, u"1 = едно"_s, u"2 = две"_s};
    QTest::newRow("a lone 1 numbers no rows: the table starts in column A")
        << QList<QStringList>{{u"Заглавие"_s, u"т"_s}, {u"1"_s, u"пея"_s, u"издавам песен"_s}, {u""_s, u"тичам"_s}}
        << QStringList{u"0: В теста има 1 израз със значение, а трябват поне 2: добавете още."_s};
    // 1 followed by 3 is not a run of row numbers, so the numbers are read as phrases.
    QTest::newRow("numbers out of order are phrases")
        << QList<QStringList>{{u"Заглавие"_s, u"т"_s}, {u"1"_s, u"едно"_s, u"първо"_s}, {u"3"_s, u"три"_s}}
        << QStringList{u"Заглавие: т"_s, u"Указания: вградените"_s, u"1 = едно | първо"_s, u"3 = три"_s};
    // Heading words are only recognised above the first item. On row 2 they form an ordinary item.
    QTest::newRow("a heading word below the first item is an item")
        << QList<QStringList>{{u"пея"_s, u"издавам песен"_s}, {u"Дума"_s, u"Значение"_s}}
        << QStringList{u"Заглавие: т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s, u"Дума = Значение"_s};
    // A filled cell left of the heading words stops the table from starting at the heading's
    // column. Row 1 becomes an item whose third cell is an explanation.
    QTest::newRow("text left of a heading keeps the table in column A")
        << QList<QStringList>{{u"бележка"_s, u"Фраза"_s, u"Значение"_s}, {u"пея"_s, u"издавам песен"_s}}
        << QStringList{u"Заглавие: т"_s, u"Указания: вградените"_s, u"бележка = Фраза | Значение"_s,
                       u"пея = издавам песен"_s};
    // The numbered heading row is skipped, and the lone text above it becomes the title in place
    // of the file name.
    QTest::newRow("a school's name over a numbered table under a heading titles it")
        << QList<QStringList>{{u"ОУ „Христо Ботев“"_s},
                              {u"№"_s, u"Израз"_s, u"Значение"_s},
                              {u"1"_s, u"пея"_s, u"издавам песен"_s},
                              {u"2"_s, u"тичам"_s, u"бягам"_s}}
        << QStringList{u"Заглавие: ОУ „Христо Ботев“"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s,
                       u"тичам = бягам"_s};
    // The title text sits in column B, not A, and still titles the quiz.
    QTest::newRow("the test's heading over the table, centred over its columns, titles it")
        << QList<QStringList>{{u""_s, u"ТЕСТ ПО БЪЛГАРСКИ ЕЗИК И ЛИТЕРАТУРА"_s},
                              {u"№"_s, u"Израз"_s, u"Значение"_s},
                              {u"1"_s, u"пея"_s, u"издавам песен"_s},
                              {u"2"_s, u"тичам"_s, u"бягам"_s}}
        << QStringList{u"Заглавие: ТЕСТ ПО БЪЛГАРСКИ ЕЗИК И ЛИТЕРАТУРА"_s, u"Указания: вградените"_s,
                       u"пея = издавам песен"_s, u"тичам = бягам"_s};
  }
  void readsTheTableWhereItStands() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, expected);
    // readZipped builds the file from parts in memory under the given name. The name also supplies
    // the fallback title.
    QCOMPARE(outcomeOf(readZipped(u"т.ods"_s, odsOf(rows))), expected);
  }

  // Lone texts above the table, a cell merged across its columns among
  // them: the first titles a quiz without a title row, each other one is
  // passed over with a note on its row.
  void passesOverTextsAboveTheTable_data() {
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<Problem>>("notes");
    // A numbered table under a heading: the rows after it are identical in both cases.
    const QByteArray numbered = odsRow({"№", "Израз", "Значение"}) + odsRow({"1", "пея", "издавам песен"}) +
                                odsRow({"2", "тичам", "бягам"});
    // A merged cell the way Calc writes it: one cell spanning three columns, followed by a covered
    // cell for each column it hides.
    const QByteArray school = "<table:table-row><table:table-cell table:number-columns-spanned=\"3\"><text:p>"
                              "ОУ „Христо Ботев“</text:p></table:table-cell><table:covered-table-cell/>"
                              "<table:covered-table-cell/></table:table-row>";
    const QStringList items{u"Указания: вградените"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s};
    // With no title row, the first lone text is the title. The second one, on row 2, is skipped
    // with a note on that row.
    QTest::newRow("a school's name and the test's heading, no title row")
        << ods(odsTable(school + odsRow({"ТЕСТ ПО БЪЛГАРСКИ ЕЗИК И ЛИТЕРАТУРА"}) + numbered))
        << QStringList{u"Заглавие: ОУ „Христо Ботев“"_s} + items
        << QList<Problem>{{2, u"Текстът „ТЕСТ ПО БЪЛГАРСКИ ЕЗИК И ЛИТЕРАТУРА“ над таблицата не е част от теста и е "
                              "прескочен."_s}};
    // A title row on row 2 wins, so the merged text on row 1 is the one skipped and noted.
    QTest::newRow("a school's name over a title row")
        << ods(odsTable(school + odsRow({"Заглавие", "Т"}) + numbered)) << QStringList{u"Заглавие: Т"_s} + items
        << QList<Problem>{{1, u"Текстът „ОУ „Христо Ботев““ над таблицата не е част от теста и е прескочен."_s}};
  }
  void passesOverTextsAboveTheTable() {
    QFETCH(Parts, parts);
    QFETCH(QStringList, expected);
    QFETCH(QList<Problem>, notes);
    const QuizFile read = readZipped(u"т.ods"_s, parts);
    QCOMPARE(outcomeOf(read), expected);
    // The notes are compared whole, line and message, so an extra or a missing note fails the
    // test.
    QCOMPARE(read.notes, notes);
  }

  void readsCellsAsShown_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QStringList>("expected");  // the digest, or a problem's line and a part of its message
    // text:s with c="2" gives two spaces, and a span's text joins its cell. Each paragraph and
    // each line break inside the third cell becomes its own explanation line, and the annotation's
    // text is dropped.
    QTest::newRow("ods: spaces, line breaks and TABs in a cell; a comment on it left out")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + "<table:table-row>" + odsCell("а<text:s text:c=\"2\"/>б") + odsCell("<text:span>в</text:span>") +
                     "<table:table-cell><text:p>ред</text:p><text:p>и<text:line-break/>още</text:p>"
                     "<office:annotation><text:p>бележка</text:p></office:annotation></table:table-cell>"
                     "</table:table-row>"))
        << QStringList{u"Заглавие: Т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s,
                       u"а  б = в | ред | и | още"_s};
    // The first table holds only empty cells, so the reader moves on to the second.
    QTest::newRow("ods: the first table with cells, after an empty one")
        << u"т.ods"_s << ods(odsTable(odsRow({"", ""})) + odsTable(kQuizRows))
        << QStringList{u"Заглавие: Т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s};
    // Rows 1–3 hold the quiz, and the repeated empty row covers rows 4 to 1000003. "пак" therefore
    // lands on row 1000004, where it is reported for having no meaning.
    QTest::newRow("ods: rows numbered past a million repeated empty ones")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + odsRow({""}, "table:number-rows-repeated=\"1000000\"") + odsRow({"пак"})))
        << QStringList{u"1000004"_s, u"„пак“ няма значение"_s};
    // 20000 one-cell empty rows cover rows 4–20003, so "пак" is on row 20004. Its text is split
    // between a span and plain text but is reported whole.
    QTest::newRow("ods: a content.xml read piece by piece, a row numbered past 20,000 cells")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + QByteArray("<table:table-row><table:table-cell/></table:table-row>").repeated(20000) +
                        odsRow({"<text:span>па</text:span>к"})))
        << QStringList{u"20004"_s, u"„пак“ няма значение"_s};
    // Each repeat counts as a filled row. "пея" already stands on row 2, so row 4 is reported with
    // that phrase.
    QTest::newRow("ods: a repeated filled row stands twice")
        << u"т.ods"_s << ods(odsTable(kQuizRows + odsRow({"пея", "друго"}, "table:number-rows-repeated=\"2\"")))
        << QStringList{u"4"_s, u"пея"_s};
    // Three repeats cover rows 4, 5 and 6, and each gets its own "no meaning" problem.
    QTest::newRow("ods: a repeated filled row has its problems on each of its lines")
        << u"т.ods"_s << ods(odsTable(kQuizRows + odsRow({"пак"}, "table:number-rows-repeated=\"3\"")))
        << QStringList{u"4"_s, u"5"_s, u"6"_s, u"„пак“ няма значение"_s};
    // number-columns-repeated="2" fills columns A and B with "стоп", so "знак" lands in column C
    // as the explanation.
    QTest::newRow("ods: a filled cell repeated across columns, before another")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + "<table:table-row><table:table-cell table:number-columns-repeated=\"2\">"
                                 "<text:p>стоп</text:p></table:table-cell>" + odsCell("знак") + "</table:table-row>"))
        << QStringList{u"Заглавие: Т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s,
                       u"стоп = стоп | знак"_s};
    // The covered cell keeps column B empty, so "ходя" stays in column C and "вървя" has no
    // meaning on row 4.
    QTest::newRow("ods: a merged cell keeps the columns it covers")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + "<table:table-row><table:table-cell table:number-columns-spanned=\"2\">"
                                 "<text:p>вървя</text:p></table:table-cell><table:covered-table-cell/>" +
                     odsCell("ходя") + "</table:table-row>"))
        << QStringList{u"4"_s, u"„вървя“ няма значение"_s};
    // The first sheet is empty and skipped, and row 1 is absent, so the title is on row 2. Shared
    // string 1 joins its rich-text runs into "Тест" and leaves out the phonetic rPh run. 3.5 is
    // shown as "3,5", and _x000D_ before the line feed does not leave a second break in "ред | и
    // още".
    QTest::newRow("xlsx: shared and inline strings, numbers as Excel shows them, the first sheet with cells")
        << u"т.xlsx"_s
        << xlsx({"", R"(<row r="2"><c r="A2" t="s"><v>0</v></c><c r="B2" t="s"><v>1</v></c></row>)"
                     R"(<row r="3"><c r="A3" t="s"><v>2</v></c><c r="B3"><v>3.5</v></c></row>)"
                     "<row r=\"4\">" + xlsxInlineCell("A4", "две") + R"(<c r="B4"><v>2</v></c>)" +
                     xlsxInlineCell("C4", "ред_x000D_\nи още") + "</row>"},
                "<sst><si><t>Заглавие</t></si><si><r><t>Т</t></r><r><t>ест</t></r><rPh><t>x</t></rPh></si>"
                "<si><t>три и половина</t></si></sst>")
        << QStringList{u"Заглавие: Тест"_s, u"Указания: вградените"_s, u"три и половина = 3,5"_s,
                       u"две = 2 | ред | и още"_s};
    // 100000 leading blanks are trimmed away, so row 4 is a valid item. The same blanks between
    // two letters keep row 5's phrase over the length cap, and the problem asks to shorten it.
    QTest::newRow("ods: blanks before a cell's text, however many, and a cell past the length cap")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + odsRow({"<text:s text:c=\"100000\"/>вървя", "ходя"}) +
                        odsRow({"а<text:s text:c=\"100000\"/>б", "в"})))
        << QStringList{u"5"_s, u"съкратете"_s};
    // The TAB sits in the explanation's second paragraph, but the problem is reported on the
    // cell's row, 4, not on a line counted past it.
    QTest::newRow("ods: a TAB on the second line of an explanation lies on the cell's row")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + "<table:table-row>" + odsCell("вървя") + odsCell("ходя") +
                        "<table:table-cell><text:p>едно</text:p><text:p>д<text:tab/>ве</text:p></table:table-cell>"
                        "</table:table-row>"))
        << QStringList{u"4"_s, u"знак за табулация"_s};
    // An escaped U+0001 on the third line of the instruction cell is reported on row 2 and named
    // by its code point.
    QTest::newRow("xlsx: a control character on the third line of an instruction lies on its row")
        << u"т.xlsx"_s
        << xlsx({"<row r=\"1\">" + xlsxInlineCell("A1", "Заглавие") + xlsxInlineCell("B1", "Т") + "</row><row r=\"2\">" +
                 xlsxInlineCell("A2", "Указание") + xlsxInlineCell("B2", "едно\nдве\nт_x0001_ри") + "</row>"})
        << QStringList{u"2"_s, u"U+0001"_s};
    // Cells written out of order are placed by their r attribute. The row-3 cell without one takes
    // the column after A3, so "бягам" becomes the meaning.
    QTest::newRow("xlsx: cells in any order, each at its reference; one without takes the next column")
        << u"т.xlsx"_s
        << xlsx({"<row r=\"1\">" + xlsxInlineCell("B1", "Т") + xlsxInlineCell("A1", "Заглавие") + "</row><row r=\"2\">" +
                 xlsxInlineCell("B2", "издавам песен") + xlsxInlineCell("A2", "пея") +
                 "</row><row r=\"3\">" + xlsxInlineCell("A3", "тичам") + R"(<c t="inlineStr"><is><t>бягам</t></is></c>)" +
                 "</row>"})
        << QStringList{u"Заглавие: Т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s};
    // C7 leaves B7 empty, so "пея" has no meaning. The row number 7 comes from the reference, not
    // from the count of rows.
    QTest::newRow("xlsx: a cell's column from its reference")
        << u"т.xlsx"_s
        << xlsx({"<row r=\"1\">" + xlsxInlineCell("A1", "Заглавие") + xlsxInlineCell("B1", "Т") + "</row><row r=\"7\">" +
                 xlsxInlineCell("A7", "пея") + xlsxInlineCell("C7", "песен") + "</row>"})
        << QStringList{u"7"_s, u"„пея“ няма значение"_s};
  }
  void readsCellsAsShown() {
    QFETCH(QString, name);
    QFETCH(Parts, parts);
    QFETCH(QStringList, expected);
    // outcomeMismatch gives an empty string when the outcome matches, otherwise a message that
    // QVERIFY2 prints.
    const QString mismatch = outcomeMismatch(readZipped(name, parts), expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  }

  // What a spreadsheet program never writes: each refused with one message
  // that names what is wrong, before it costs time or memory.
  void refusesWhatNoSheetHolds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QString>("expected");
    // Cells present but all empty count as no filled cell.
    QTest::newRow("no filled cell") << u"т.ods"_s << ods(odsTable(odsRow({"", ""}))) << u"няма попълнени клетки"_s;
    // One row repeated 2001 times is 2001 filled rows, one past the 2000 allowed.
    QTest::newRow("more filled rows than a quiz")
        << u"т.ods"_s << ods(odsTable(odsRow({"ред", "още"}, "table:number-rows-repeated=\"2001\"")))
        << u"повече от 2000 попълнени реда"_s;
    // 9 << 20 is 9 MiB of spaces inside the content part. That compresses to little in the zip but
    // unpacks past the 8 MiB per-part cap.
    QTest::newRow("a part that unpacks past its cap")
        << u"т.ods"_s << ods(odsTable(kQuizRows) + QByteArray(9 << 20, ' ')) << u"част от нея надхвърля 8 MiB"_s;
    // Each of the three padded parts stays under 8 MiB at about 7373232 bytes, but together they
    // exceed 21 MiB, which is over the 16 MiB cap for all parts.
    QTest::newRow("parts each within their cap that unpack past the cap of all")
        << u"т.xlsx"_s << withPartsPadded(xlsx({"<row r=\"1\">" + xlsxInlineCell("A1", "Заглавие") + "</row>"}), 7 << 20)
        << u"частите ѝ заедно надхвърлят 16 MiB"_s;
    QTest::newRow("a document type that declares entities")
        << u"т.ods"_s
        << withDocumentType(ods(odsTable(kQuizRows)))
        << u"повредена"_s;
    // One hundred nested spans inside a single cell.
    QTest::newRow("elements nested past any sheet")
        << u"т.ods"_s << ods(odsTable(kQuizRows + odsRow({QByteArray("<text:span>").repeated(100) + "x" + QByteArray("</text:span>").repeated(100)})))
        << u"повредена"_s;
    // 300000 distinct attributes on one cell.
    QTest::newRow("an element with 300,000 attributes")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + "<table:table-row><table:table-cell" + attributes(300000, "a") +
                        "/></table:table-row>"))
        << u"повредена"_s;
    // A single start tag of over 9000 bytes, because of the style name.
    QTest::newRow("a tag longer than any sheet's")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + "<table:table-row table:style-name=\"" + QByteArray(9000, 'x') + "\"/>"))
        << u"повредена"_s;
    // 40 declarations on the row and 40 more on the cell put 80 prefixes in force inside the cell.
    QTest::newRow("more namespaces in force than any sheet declares")
        << u"т.ods"_s
        << ods(odsTable(kQuizRows + "<table:table-row" + attributes(40, "xmlns:a") + "><table:table-cell" +
                        attributes(40, "xmlns:b") + "/></table:table-row>"))
        << u"повредена"_s;
    // 300000 repeats give 300000 elements and 300000 entity references, 600000 in all. That is
    // over the 400000 limit, and the file is reported as too large rather than as damaged.
    QTest::newRow("a part denser with tags and references than any sheet is too large, not damaged")
        << u"т.ods"_s << ods(odsTable(kQuizRows + odsRow({QByteArray("<a/>&amp;").repeated(300000)})))
        << u"Таблицата е твърде голяма за тест: има повече от 400\u00a0000 елемента"_s;
    // 400001 empty rows plus the sheet's other tags pass 400000 tags.
    QTest::newRow("an Excel sheet of over 400,000 tags is too large, not damaged")
        << u"т.xlsx"_s << xlsx({"<row r=\"1\">" + xlsxInlineCell("A1", "Заглавие") + "</row>" + QByteArray("<row/>").repeated(400001)})
        << u"Таблицата е твърде голяма за тест"_s;
    // 300 KiB of text in one cell between two tags.
    QTest::newRow("a text between tags longer than any cell's")
        << u"т.ods"_s << ods(odsTable(kQuizRows + odsRow({QByteArray(300 * 1024, 'x')}))) << u"повредена"_s;
    // The same content re-encoded by inUtf16 is refused as damaged.
    QTest::newRow("an XML part in UTF-16") << u"т.ods"_s << inUtf16(ods(odsTable(kQuizRows))) << u"повредена"_s;
    QTest::newRow("an Excel table of shared strings with 300,000 attributes")
        << u"т.xlsx"_s << xlsx({""}, "<sst" + attributes(300000, "a") + "/>") << u"повредена"_s;
    // The empty first sheet is listed 100000 times before the filled second one. Every entry
    // points at rId1, so within the first 256 entries the filled sheet is never reached and no
    // filled cell is found.
    QTest::newRow("an empty sheet listed 100,000 times: each sheet read once, the first 256 looked at")
        << u"т.xlsx"_s
        << withSheetListed(xlsx({"", "<row r=\"1\">" + xlsxInlineCell("A1", "Заглавие") + "</row>"}), 100000)
        << u"няма попълнени клетки"_s;
    // Only the mimetype part, with no content part to read.
    QTest::newRow("Calc's mark without its content")
        << u"т.ods"_s << Parts{{u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet"}} << u"повредена"_s;
    // The sheet stops inside an unfinished tag.
    QTest::newRow("a worksheet that is not XML")
        << u"т.xlsx"_s << xlsx({"<row><c"}) << u"повредена"_s;
    // A valid zip with no workbook in it gets the same message as a file that is not a spreadsheet
    // at all.
    QTest::newRow("a zip named .xlsx that holds no workbook")
        << u"т.xlsx"_s << Parts{{u"readme.txt"_s, "здравей"}} << u"не е таблица на LibreOffice Calc или Excel"_s;
  }
  void refusesWhatNoSheetHolds() {
    QFETCH(QString, name);
    QFETCH(Parts, parts);
    QFETCH(QString, expected);
    const QuizFile read = readZipped(name, parts);
    // Each refusal must come as exactly one problem, whose message contains the expected words.
    QCOMPARE(read.problems.size(), 1);
    QVERIFY2(read.problems.first().message.contains(expected), qPrintable(read.problems.first().message));
  }

  void refusesADamagedZip() {
    // The folder and the file written into it are removed when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"т.ods"_s);
    // A valid Calc file is written first, so the only fault is the cut below.
    QVERIFY(writeZip(path, ods(odsTable(kQuizRows))));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Halving the size cuts off the end of the zip, where its central directory lies.
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    const QuizFile read = readQuizFile(path);
    QCOMPARE(read.problems.size(), 1);
    // A cut zip is refused with the same words as a file that is no spreadsheet.
    QVERIFY(read.problems.first().message.contains(u"не е таблица на LibreOffice Calc или Excel"_s));
  }
};

// Builds a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestSpreadsheetReader)
#include "tst_spreadsheet_reader.moc"
