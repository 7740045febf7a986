#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <zip.h>

#include "core/content_digest.h"
#include "core/readers/read_quiz_file.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Parts = QList<std::pair<QString, QByteArray>>;

const QByteArray kOdsHead =
    R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )"
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>)";
const QByteArray kOdsTail = "</office:spreadsheet></office:body></office:document-content>";

QByteArray cell(const QByteArray &text) {
  return "<table:table-cell><text:p>" + text + "</text:p></table:table-cell>";
}
QByteArray row(const QList<QByteArray> &cells, const QByteArray &attributes = {}) {
  QByteArray xml = "<table:table-row " + attributes + ">";
  for (const QByteArray &text : cells)
    xml += text.isEmpty() ? "<table:table-cell/>"_ba : cell(text);
  return xml + "</table:table-row>";
}
QByteArray table(const QByteArray &rows) { return "<table:table>" + rows + "</table:table>"; }
const QByteArray kQuizRows = row({"Заглавие", "Т"}) + row({"пея", "издавам песен"}) + row({"тичам", "бягам"});

Parts ods(const QByteArray &tables) {
  return {{u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet"},
          {u"content.xml"_s, kOdsHead + tables + kOdsTail}};
}

// An Excel workbook of the worksheets given, in the order of their tabs,
// and a table of shared strings.
Parts xlsx(const QList<QByteArray> &worksheets, const QByteArray &sharedStrings = "<sst/>") {
  const QByteArray relationship = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  QByteArray sheets, relationships;
  Parts parts;
  for (qsizetype i = 0; i < worksheets.size(); ++i) {
    const QByteArray n = QByteArray::number(i + 1);
    sheets += R"(<sheet name="S)" + n + R"(" sheetId=")" + n + R"(" r:id="rId)" + n + R"("/>)";
    relationships += R"(<Relationship Id="rId)" + n + R"(" Type=")" + relationship +
                     R"(worksheet" Target="worksheets/sheet)" + n + R"(.xml"/>)";
    parts.append({u"xl/worksheets/sheet%1.xml"_s.arg(i + 1),
                  "<worksheet><sheetData>" + worksheets.at(i) + "</sheetData></worksheet>"});
  }
  relationships += R"(<Relationship Id="rS" Type=")" + relationship + R"(sharedStrings" Target="/xl/strings.xml"/>)";
  parts.append({u"_rels/.rels"_s, R"(<Relationships><Relationship Id="r" Type=")" + relationship +
                                      R"(officeDocument" Target="xl/workbook.xml"/></Relationships>)"});
  parts.append({u"xl/workbook.xml"_s,
                R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" +
                    sheets + "</sheets></workbook>"});
  parts.append({u"xl/_rels/workbook.xml.rels"_s, "<Relationships>" + relationships + "</Relationships>"});
  parts.append({u"xl/strings.xml"_s, sharedStrings});
  return parts;
}
QByteArray inlineCell(const QByteArray &reference, const QByteArray &text) {
  return R"(<c r=")" + reference + R"(" t="inlineStr"><is><t>)" + text + "</t></is></c>";
}

// The zip of `parts`, written by libzip as a spreadsheet program would.
bool writeZip(const QString &path, const Parts &parts) {
  int error = 0;
  zip_t *archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr)
    return false;
  for (const auto &[name, bytes] : parts) {
    zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    if (source == nullptr || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

// What a file gives: its digest, or its problems as "LINE: message".
QStringList outcomeOf(const QuizFile &read) {
  if (read.isUsable())
    return contentDigest(read.quizzes.first());
  QStringList problems;
  for (const Problem &problem : read.problems)
    problems << u"%1: %2"_s.arg(problem.line).arg(problem.message);
  return problems;
}

QuizFile readParts(const QString &name, const Parts &parts) {
  QTemporaryDir folder;
  const QString path = folder.filePath(name);
  if (!writeZip(path, parts))
    qFatal("cannot write %s", qPrintable(path));
  return readQuizFile(path);
}

}  // namespace

// Spreadsheets read as the teacher sees them in Calc or Excel: the first
// sheet with cells, cells as shown, problems on the sheet's row numbers.
class TestSpreadsheetReader : public QObject {
  Q_OBJECT

 private slots:
  // Saved by LibreOffice Calc from the tab table beside them.
  void readsWhatCalcAndExcelSave_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Calc") << u"small.ods"_s;
    QTest::newRow("Excel") << u"small.xlsx"_s;
  }
  void readsWhatCalcAndExcelSave() {
    QFETCH(QString, name);
    const QString folder = u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/"_s;
    QCOMPARE(outcomeOf(readQuizFile(folder + name)), outcomeOf(readQuizFile(folder + u"small.zorva"_s)));
  }

  void readsCellsAsShown_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QStringList>("expected");  // the digest, or a problem's line and a part of its message
    QTest::newRow("ods: spaces, line breaks and TABs in a cell; a comment on it left out")
        << u"т.ods"_s
        << ods(table(kQuizRows + "<table:table-row>" + cell("а<text:s text:c=\"2\"/>б") + cell("<text:span>в</text:span>") +
                     "<table:table-cell><text:p>ред</text:p><text:p>и<text:line-break/>още</text:p>"
                     "<office:annotation><text:p>бележка</text:p></office:annotation></table:table-cell>"
                     "</table:table-row>"))
        << QStringList{u"Заглавие: Т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s,
                       u"а  б = в | ред | и | още"_s};
    QTest::newRow("ods: the first table with cells, after an empty one")
        << u"т.ods"_s << ods(table(row({"", ""})) + table(kQuizRows))
        << QStringList{u"Заглавие: Т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s};
    QTest::newRow("ods: rows numbered past a million repeated empty ones")
        << u"т.ods"_s
        << ods(table(kQuizRows + row({""}, "table:number-rows-repeated=\"1000000\"") + row({"пак"})))
        << QStringList{u"1000004"_s, u"„пак“ няма значение"_s};
    QTest::newRow("ods: a repeated filled row stands twice")
        << u"т.ods"_s << ods(table(kQuizRows + row({"пея", "друго"}, "table:number-rows-repeated=\"2\"")))
        << QStringList{u"4"_s, u"пея"_s};
    QTest::newRow("ods: a merged cell keeps the columns it covers")
        << u"т.ods"_s
        << ods(table(kQuizRows + "<table:table-row><table:table-cell table:number-columns-spanned=\"2\">"
                                 "<text:p>вървя</text:p></table:table-cell><table:covered-table-cell/>" +
                     cell("ходя") + "</table:table-row>"))
        << QStringList{u"4"_s, u"„вървя“ няма значение"_s};
    QTest::newRow("xlsx: shared and inline strings, numbers as Excel shows them, the first sheet with cells")
        << u"т.xlsx"_s
        << xlsx({"", R"(<row r="2"><c r="A2" t="s"><v>0</v></c><c r="B2" t="s"><v>1</v></c></row>)"
                     R"(<row r="3"><c r="A3" t="s"><v>2</v></c><c r="B3"><v>3.5</v></c></row>)"
                     "<row r=\"4\">" + inlineCell("A4", "две") + R"(<c r="B4"><v>2</v></c>)" +
                     inlineCell("C4", "ред_x000D_\nи още") + "</row>"},
                "<sst><si><t>Заглавие</t></si><si><r><t>Т</t></r><r><t>ест</t></r><rPh><t>x</t></rPh></si>"
                "<si><t>три и половина</t></si></sst>")
        << QStringList{u"Заглавие: Тест"_s, u"Указания: вградените"_s, u"три и половина = 3,5"_s,
                       u"две = 2 | ред | и още"_s};
    QTest::newRow("xlsx: a cell's column from its reference")
        << u"т.xlsx"_s
        << xlsx({"<row r=\"1\">" + inlineCell("A1", "Заглавие") + inlineCell("B1", "Т") + "</row><row r=\"7\">" +
                 inlineCell("A7", "пея") + inlineCell("C7", "песен") + "</row>"})
        << QStringList{u"7"_s, u"„пея“ няма значение"_s};
  }
  void readsCellsAsShown() {
    QFETCH(QString, name);
    QFETCH(Parts, parts);
    QFETCH(QStringList, expected);
    const QuizFile read = readParts(name, parts);
    if (read.isUsable()) {
      QCOMPARE(contentDigest(read.quizzes.first()), expected);
      return;
    }
    const QStringList problems = outcomeOf(read);
    QVERIFY2(std::any_of(problems.cbegin(), problems.cend(),
                         [&expected](const QString &problem) {
                           return problem.startsWith(expected.first() + u':') && problem.contains(expected.last());
                         }),
             qPrintable(problems.join(u'\n')));
  }

  // What a spreadsheet program never writes: each refused with one message
  // that names what is wrong, before it costs time or memory.
  void refusesWhatNoSheetHolds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no filled cell") << u"т.ods"_s << ods(table(row({"", ""}))) << u"няма попълнени клетки"_s;
    QTest::newRow("more filled rows than a quiz")
        << u"т.ods"_s << ods(table(row({"ред", "още"}, "table:number-rows-repeated=\"2001\"")))
        << u"повече от 2000 попълнени реда"_s;
    QTest::newRow("a part that unpacks past its cap")
        << u"т.ods"_s << ods(table(kQuizRows) + QByteArray(9 << 20, ' ')) << u"твърде голяма"_s;
    QTest::newRow("a document type that declares entities")
        << u"т.ods"_s
        << Parts{{u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet"},
                 {u"content.xml"_s, "<!DOCTYPE a [<!ENTITY e \"ee\">]>" + kOdsHead + table(kQuizRows) + kOdsTail}}
        << u"повредена"_s;
    QTest::newRow("elements nested past any sheet")
        << u"т.ods"_s << ods(table(kQuizRows + row({QByteArray("<text:span>").repeated(100) + "x" + QByteArray("</text:span>").repeated(100)})))
        << u"повредена"_s;
    QTest::newRow("Calc's mark without its content")
        << u"т.ods"_s << Parts{{u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet"}} << u"повредена"_s;
    QTest::newRow("a worksheet that is not XML")
        << u"т.xlsx"_s << xlsx({"<row><c"}) << u"повредена"_s;
    QTest::newRow("a zip named .xlsx that holds no workbook")
        << u"т.xlsx"_s << Parts{{u"readme.txt"_s, "здравей"}} << u"не е таблица на LibreOffice Calc или Excel"_s;
  }
  void refusesWhatNoSheetHolds() {
    QFETCH(QString, name);
    QFETCH(Parts, parts);
    QFETCH(QString, expected);
    const QuizFile read = readParts(name, parts);
    QCOMPARE(read.problems.size(), 1);
    QVERIFY2(read.problems.first().message.contains(expected), qPrintable(read.problems.first().message));
  }

  void refusesADamagedZip() {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"т.ods"_s);
    QVERIFY(writeZip(path, ods(table(kQuizRows))));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
    file.close();
    const QuizFile read = readQuizFile(path);
    QCOMPARE(read.problems.size(), 1);
    QVERIFY(read.problems.first().message.contains(u"не е таблица на LibreOffice Calc или Excel"_s));
  }
};

QTEST_GUILESS_MAIN(TestSpreadsheetReader)
#include "tst_spreadsheet_reader.moc"
