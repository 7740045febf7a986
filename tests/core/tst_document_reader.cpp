// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QTest>

#include "core/content_digest.h"
#include "core/readers/read_quiz_file.h"
#include "fixtures/document_parts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace DocumentParts;

// The path is glued from the ZORVA_SOURCE_DIR string literal at compile time, so the fixture files
// are read from the source tree; the macro must expand to a string literal for this concatenation
// to compile.
const QString kFiles = u"" ZORVA_SOURCE_DIR "/tests/fixtures/files/"_s;

// A paragraph whose only run is bold. Cases that put it above the table expect "Т" as the digest's
// title line.
const QByteArray kBoldTitle = R"(<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Т</w:t></w:r></w:p>)";
// Two rows of phrase and meaning, the smallest table read as a quiz. Cases that add rows chop its
// closing tag and append their own.
const QList<QList<QByteArray>> kQuizRows = {{"пея", "издавам песен"}, {"тичам", "бягам"}};
// The digest for kBoldTitle above kQuizRows. The second line is what the digest shows when no
// paragraph between the title and the table gives instructions.
const QStringList kQuizDigest = {u"Заглавие: Т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s,
                                 u"тичам = бягам"_s};

// A Word table row of cells given as XML.
QByteArray wordRow(const QByteArray &properties, const QByteArray &cells) {
  // The properties go before the cells, as a <w:trPr> must. Callers pass {} when the row has none.
  return "<w:tr>" + properties + cells + "</w:tr>";
}

// A <w:tcPr> is always written, even when empty, so a property such as gridSpan lands inside it.
// The text is wrapped as a paragraph with wordParagraph.
QByteArray wordCell(const QByteArray &text, const QByteArray &properties = {}) {
  return "<w:tc><w:tcPr>" + properties + "</w:tcPr>" + wordParagraph(text) + "</w:tc>";
}

}  // namespace

// Word and Writer documents read as the teacher sees them: the first table
// of phrases and meanings, the title and instructions from the paragraphs
// above it, problems on the table's row numbers.
class TestDocumentReader : public QObject {
  Q_OBJECT

 private slots:
  // Written by python-docx and by LibreOffice from it (documents.py).
  void readsWhatWordAndWriterSave_data() {
    QTest::addColumn<QString>("name");
    // Each saved file is compared with the reading of small.zorva rather than with a literal list,
    // so the native file is the reference for all three rows.
    QTest::newRow("Word's markup") << u"small.docx"_s;
    QTest::newRow("LibreOffice's Word") << u"small-lo.docx"_s;
    QTest::newRow("Writer") << u"small.odt"_s;
  }
  void readsWhatWordAndWriterSave() {
    QFETCH(QString, name);
    // Both sides go through outcomeOf, so a change to how small.zorva is read moves the
    // expectation for every row at once.
    QCOMPARE(outcomeOf(readQuizFile(kFiles + name)), outcomeOf(readQuizFile(kFiles + u"small.zorva"_s)));
  }

  // A school's name above a bold title, instructions, a table for the
  // learner's name, then the quiz with revisions, hidden text, a line break
  // and paragraphs in its cells.
  void readsDocumentFeatures_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Word's markup") << u"document-features.docx"_s;
    QTest::newRow("LibreOffice's Word") << u"document-features-lo.docx"_s;
    QTest::newRow("Writer") << u"document-features.odt"_s;
  }
  void readsDocumentFeatures() {
    QFETCH(QString, name);
    // "⏎" ends each line of the instructions. The school's name above the bold title is dropped. A
    // cell's extra paragraphs and its line break come out as parts joined by " | ", as in "тичам =
    // бягам | Първи ред | Втори ред".
    QCOMPARE(outcomeOf(readQuizFile(kFiles + name)),
             (QStringList{u"Заглавие: Тест по литература"_s,
                          u"Указания: Свържете всеки израз с неговото значение.⏎Имате 10 минути.⏎"_s,
                          u"пея = издавам песен"_s, u"тичам = бягам | Първи ред | Втори ред"_s,
                          u"вървя бавно = ходя пеша | ред | и още"_s}));
  }

  void readsTablesAsShown_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QStringList>("expected");  // the digest, or a problem's line and a part of its message
    // The quiz's table is the only cell of an outer table spanning the page, so the reader has to
    // look inside a table to find it.
    QTest::newRow("docx: the quiz's table inside a table around the page")
        << u"т.docx"_s << docx(kBoldTitle + wordTable({{"<w:tbl>" + wordTable(kQuizRows).mid(7)}}))
        << kQuizDigest;
    // Neither the one-row table nor the one-column one is taken as the quiz. The title still comes
    // from the bold paragraph between them, and the instructions from the paragraph just above the
    // quiz's table.
    QTest::newRow("docx: a one-row and a one-column table before the quiz's")
        << u"т.docx"_s
        << docx(wordTable({{"Име:", "Клас:"}}) + kBoldTitle + wordTable({{"а"}, {"б"}}) + wordParagraph("Указание") +
                wordTable(kQuizRows))
        << QStringList{u"Заглавие: Т"_s, u"Указания: Указание⏎"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s};
    // The style's id is "1" but its name is "heading 1", so the paragraph counts as a heading. The
    // plain "Училище" before it is neither title nor instructions, so the default instructions
    // line appears.
    QTest::newRow("docx: a heading by its style's English name, whatever its id; plain text before it left out")
        << u"т.docx"_s
        << docx(wordParagraph("Училище") + wordParagraph("Т", R"(<w:pStyle w:val="1"/>)") + wordTable(kQuizRows),
                R"(<w:style w:styleId="1"><w:name w:val="heading 1"/></w:style>)")
        << kQuizDigest;
    // The outline-level heading is taken as the title even though the bold "Училище" comes first.
    // "Име: ......" is dropped, and only the paragraph after the heading becomes instructions.
    QTest::newRow("odt: a heading is the title before a school's name in bold")
        << u"т.odt"_s
        << odt("<text:p text:style-name=\"P1\">Училище</text:p><text:p>Име: ......</text:p>"
               "<text:h text:outline-level=\"1\">Т</text:h><text:p>Указание</text:p>" + writerTable(kQuizRows),
               R"(<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-weight="bold"/></style:style>)")
        << QStringList{u"Заглавие: Т"_s, u"Указания: Указание⏎"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s};
    // Style S is bold only through its basedOn link to B, so the first paragraph is a bold title.
    // The second uses S too, but its run's w:b val="0" turns bold off, so "не" becomes
    // instructions.
    QTest::newRow("docx: bold by the paragraph's style, a run turning it off makes it text")
        << u"т.docx"_s
        << docx(wordParagraph("Т", R"(<w:pStyle w:val="S"/>)") +
                    R"(<w:p><w:pPr><w:pStyle w:val="S"/></w:pPr><w:r><w:rPr><w:b w:val="0"/></w:rPr><w:t>не</w:t></w:r></w:p>)" +
                    wordTable(kQuizRows),
                R"(<w:style w:styleId="B"><w:rPr><w:b/></w:rPr></w:style><w:style w:styleId="S"><w:basedOn w:val="B"/></w:style>)")
        << QStringList{u"Заглавие: Т"_s, u"Указания: не⏎"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s};
    // With no title anywhere, the file's name without its extension is used: "Идиоми 6а.docx"
    // gives "Идиоми 6а".
    QTest::newRow("docx: no title above the table, nor in it: the file's name")
        << u"Идиоми 6а.docx"_s << docx(wordTable(kQuizRows))
        << QStringList{u"Заглавие: Идиоми 6а"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s,
                       u"тичам = бягам"_s};
    // A first row starting with "Заглавие" gives the title "Свой" and is not counted as a phrase.
    // The bold paragraph above is then ignored.
    QTest::newRow("docx: the table's own title row wins over the paragraphs")
        << u"т.docx"_s << docx(kBoldTitle + wordTable({{"Заглавие", "Свой"}, {"пея", "издавам песен"}, {"тичам", "бягам"}}))
        << QStringList{u"Заглавие: Свой"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s, u"тичам = бягам"_s};
    // The first row spans all three grid columns. The "№" header and the number column are
    // dropped, leaving phrase and meaning from columns two and three.
    QTest::newRow("docx: a school's name merged over the table's numbered rows titles it")
        << u"т.docx"_s
        << docx(wordTable({{R"(<w:tcPr><w:gridSpan w:val="3"/></w:tcPr>)" + wordParagraph("ОУ „Христо Ботев“")},
                           {"№", "Израз", "Значение"},
                           {"1", "пея", "издавам песен"},
                           {"2", "тичам", "бягам"}}))
        << QStringList{u"Заглавие: ОУ „Христо Ботев“"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s,
                       u"тичам = бягам"_s};
    // Here the bold paragraph above wins, and the spanned school row is skipped. The mid cuts as
    // many bytes as the given opening string holds, so writerTable's rows continue the table
    // opened by hand.
    QTest::newRow("odt: a bold title above, a school's name merged over the table's numbered rows passed over")
        << u"т.odt"_s
        << odt("<text:p text:style-name=\"P1\">Т</text:p><table:table><table:table-column/><table:table-row>"
               "<table:table-cell table:number-columns-spanned=\"3\"><text:p>ОУ „Христо Ботев“</text:p>"
               "</table:table-cell><table:covered-table-cell/><table:covered-table-cell/></table:table-row>" +
                   writerTable({{"№", "Израз", "Значение"}, {"1", "пея", "издавам песен"}, {"2", "тичам", "бягам"}})
                       .mid(QByteArray("<table:table><table:table-column/>").size()),
               R"(<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-weight="bold"/></style:style>)")
        << kQuizDigest;
    // chopped(8) removes the eight bytes of "</w:tbl>". The new row's first cell spans two
    // columns, which pushes "ходя" into a third column, so row 3 has no meaning and is reported on
    // line "3".
    QTest::newRow("docx: a merged cell keeps the columns it covers")
        << u"т.docx"_s
        << docx(kBoldTitle + wordTable(kQuizRows).chopped(8) +
                wordRow({}, wordCell("вървя", R"(<w:gridSpan w:val="2"/>)") + wordCell("ходя")) + "</w:tbl>")
        << QStringList{u"3"_s, u"„вървя“ няма значение"_s};
    // The deleted row and the hidden row are not counted, so the row missing its meaning is still
    // numbered 3 rather than 5.
    QTest::newRow("docx: a deleted row and a hidden one are not counted")
        << u"т.docx"_s
        << docx(kBoldTitle + wordTable(kQuizRows).chopped(8) +
                wordRow("<w:trPr><w:del w:id=\"1\"/></w:trPr>", wordCell("друго") + wordCell("нещо")) +
                wordRow("<w:trPr><w:hidden/></w:trPr>", wordCell("скрито") + wordCell("нещо")) +
                wordRow({}, wordCell("вървя")) + "</w:tbl>")
        << QStringList{u"3"_s, u"„вървя“ няма значение"_s};
    // rPrChange holds the run's earlier properties. Its <w:vanish/> describes how the run was, not
    // how it is now, so "бягам" is read.
    QTest::newRow("docx: a run hidden before a tracked change and shown now is kept")
        << u"т.docx"_s
        << docx(kBoldTitle + wordTable({{"пея", "издавам песен"},
                                        {"тичам", "<w:p><w:r><w:rPr><w:rPrChange w:id=\"1\" w:author=\"А\"><w:rPr>"
                                                  "<w:vanish/></w:rPr></w:rPrChange></w:rPr><w:t>бягам</w:t></w:r></w:p>"}}))
        << kQuizDigest;
    // The heading style lives only inside pPrChange, the paragraph's earlier properties. "Училище"
    // is therefore plain text, and "Т" is the title.
    QTest::newRow("docx: a heading a tracked change made plain text is no title")
        << u"т.docx"_s
        << docx(wordParagraph("Училище", R"(<w:pPrChange w:id="1" w:author="А"><w:pPr><w:pStyle w:val="1"/></w:pPr>)"
                                         R"(</w:pPrChange>)") +
                    wordParagraph("Т", R"(<w:pStyle w:val="1"/>)") + wordTable(kQuizRows),
                R"(<w:style w:styleId="1"><w:name w:val="heading 1"/></w:style>)")
        << kQuizDigest;
    // gridBefore skips one column, so "държа" falls under the meanings, and the expected digest
    // gains "- държа".
    QTest::newRow("docx: the empty columns before a row's first cell")
        << u"т.docx"_s
        << docx(kBoldTitle + wordTable(kQuizRows).chopped(8) +
                wordRow(R"(<w:trPr><w:gridBefore w:val="1"/></w:trPr>)", wordCell("държа")) + "</w:tbl>")
        << kQuizDigest + QStringList{u"- държа"_s};
    // The field code PAGE and the text box's "кутия" are left out, so the meaning reads exactly
    // "издавам песен".
    QTest::newRow("docx: a text box and a field's code in a cell left out")
        << u"т.docx"_s
        << docx(kBoldTitle + wordTable({{"пея", "<w:p><w:r><w:instrText>PAGE</w:instrText></w:r><w:r><w:t>издавам "
                                                "песен</w:t><w:drawing><w:txbxContent><w:p><w:r><w:t>кутия</w:t></w:r>"
                                                "</w:p></w:txbxContent></w:drawing></w:r></w:p>"},
                                        {"тичам", "бягам"}}))
        << kQuizDigest;
    // The tracked deletion is kept out of the text. The header row is not a phrase, and the note's
    // body and the span hidden by T1 are dropped. The third cell's list items join as " | едно |
    // две". P1 is a title through its parent style.
    QTest::newRow("odt: header rows, a list, a note and hidden text in cells; a deletion kept apart")
        << u"т.odt"_s
        << odt("<text:tracked-changes><text:changed-region><text:deletion><text:p>изтрито</text:p></text:deletion>"
               "</text:changed-region></text:tracked-changes><text:p text:style-name=\"P1\">Т</text:p>"
               "<table:table><table:table-header-rows><table:table-row><table:table-cell><text:p>Израз</text:p>"
               "</table:table-cell><table:table-cell><text:p>Значение</text:p></table:table-cell></table:table-row>"
               "</table:table-header-rows><table:table-row><table:table-cell><text:p>пея<text:note><text:note-body>"
               "<text:p>бележка</text:p></text:note-body></text:note></text:p></table:table-cell><table:table-cell>"
               "<text:p>издавам<text:span text:style-name=\"T1\"> скрито</text:span> песен</text:p></table:table-cell>"
               "</table:table-row><table:table-row><table:table-cell><text:p>тичам</text:p></table:table-cell>"
               "<table:table-cell><text:p>бягам</text:p></table:table-cell><table:table-cell><text:list>"
               "<text:list-item><text:p>едно</text:p></text:list-item><text:list-item><text:p>две</text:p>"
               "</text:list-item></text:list></table:table-cell></table:table-row></table:table>",
               R"(<style:style style:name="P1" style:family="paragraph" style:parent-style-name="Title"/>)"
               R"(<style:style style:name="T1" style:family="text"><style:text-properties text:display="none"/></style:style>)")
        << QStringList{u"Заглавие: Т"_s, u"Указания: вградените"_s, u"пея = издавам песен"_s,
                       u"тичам = бягам | едно | две"_s};
    // The bold comes from P1's text properties, not from the run, so it must be resolved through
    // the automatic style.
    QTest::newRow("odt: a title bold by its automatic style")
        << u"т.odt"_s
        << odt("<text:p text:style-name=\"P1\">Т</text:p>" + writerTable(kQuizRows),
               R"(<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-weight="bold"/></style:style>)")
        << kQuizDigest;
  }
  void readsTablesAsShown() {
    QFETCH(QString, name);
    QFETCH(Parts, parts);
    QFETCH(QStringList, expected);
    // readZipped packs the parts into a zip under the given name, which matters for titles taken
    // from file names. outcomeMismatch returns an empty string when the outcome matches, or
    // otherwise text naming the difference.
    const QString mismatch = outcomeMismatch(SpreadsheetParts::readZipped(name, parts), expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  }

  // The file's name titles a document with no title of its own, and a
  // note says so; a title the document gives needs no note.
  void notesATitleTakenFromTheFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("noted");
    // Without a title, the file's name becomes the title and a note is added.
    QTest::newRow("docx without a title") << u"Идиоми 6а.docx"_s << docx(wordTable(kQuizRows)) << u"Идиоми 6а"_s
                                          << true;
    QTest::newRow("odt without a title") << u"Идиоми 6а.odt"_s << odt(writerTable(kQuizRows)) << u"Идиоми 6а"_s
                                         << true;
    // A bold paragraph gives the title, so no note is expected.
    QTest::newRow("docx titled by a bold paragraph")
        << u"Идиоми 6а.docx"_s << docx(kBoldTitle + wordTable(kQuizRows)) << u"Т"_s << false;
  }
  void notesATitleTakenFromTheFileName() {
    QFETCH(QString, name);
    QFETCH(Parts, parts);
    QFETCH(QString, title);
    QFETCH(bool, noted);
    const QuizFile read = SpreadsheetParts::readZipped(name, parts);
    QVERIFY(read.isUsable());
    QCOMPARE(read.quizzes.constFirst().title, title);
    // The note carries number 0, which ties it to no table row.
    const QList<Problem> note{{0, u"Няма ред „Заглавие“: за заглавие на теста е взето името на файла „Идиоми 6а“."_s}};
    // The whole notes list is compared, so any extra note fails the case.
    QCOMPARE(read.notes, noted ? note : QList<Problem>());
  }

  // What no quiz document holds, each refused with one message that says
  // what is wrong, before it costs time or memory.
  void refusesWhatNoQuizHolds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QString>("expected");
    QTest::newRow("docx: no table") << u"т.docx"_s << docx(kBoldTitle + wordParagraph("пея - издавам песен"))
                                    << u"няма таблица с изрази и значения"_s;
    QTest::newRow("odt: only one-column tables")
        << u"т.odt"_s << odt(writerTable({{"пея"}, {"тичам"}, {"бягам"}})) << u"няма таблица с изрази и значения"_s;
    // Appending 9 << 20 (9,437,184) spaces pushes the unpacked part past the size cap, and the
    // file is refused as too large.
    QTest::newRow("docx: a part that unpacks past its cap")
        << u"т.docx"_s << docx(wordTable(kQuizRows) + QByteArray(9 << 20, ' ')) << u"твърде голям"_s;
    // Thirty levels of tables nested in cells is treated as a damaged file.
    QTest::newRow("odt: tables nested past any document")
        << u"т.odt"_s
        << odt(QByteArray("<table:table><table:table-row><table:table-cell>").repeated(30) +
               QByteArray("</table:table-cell></table:table-row></table:table>").repeated(30))
        << u"повреден"_s;
    QTest::newRow("docx: a cell of a million runs is too large, not damaged")
        << u"т.docx"_s
        << docx(wordTable({{"пея", "<w:p>" + QByteArray("<w:r/>").repeated(1000000) + "</w:p>"}, {"тичам", "бягам"}}))
        << u"Документът е твърде голям за тест: има повече от 400\u00a0000 елемента"_s;
    // 400,001 empty paragraphs plus the table's elements cross the 400,000 limit by element count
    // alone.
    QTest::newRow("docx: a document of over 400,000 tags is too large, not damaged")
        << u"т.docx"_s << docx(wordTable(kQuizRows) + QByteArray("<w:p/>").repeated(400001))
        << u"Документът е твърде голям за тест: има повече от 400\u00a0000 елемента"_s;
    QTest::newRow("odt: a document of over 400,000 tags is too large, not damaged")
        << u"т.odt"_s << odt(writerTable(kQuizRows) + QByteArray("<text:p/>").repeated(400001))
        << u"Документът е твърде голям за тест"_s;
    // 2001 filled rows is one more than the 2000 allowed.
    QTest::newRow("docx: a table of more rows than a quiz")
        << u"т.docx"_s << docx(wordTable(QList<QList<QByteArray>>(2001, {"пея", "издавам песен"})))
        << u"повече от 2000 попълнени реда"_s;
    QTest::newRow("docx: a document type that declares entities")
        << u"т.docx"_s
        << [] {
             Parts parts = docx(wordTable(kQuizRows));
             // The DOCTYPE declaring an entity goes in front of the part at index 1, and the file
             // is refused as damaged.
             parts[1].second.prepend("<!DOCTYPE a [<!ENTITY e \"ee\">]>");
             return parts;
           }()
        << u"повреден"_s;
    // A zip that holds no document part at all is refused as neither Word nor Writer.
    QTest::newRow("a zip named .docx that holds no document")
        << u"т.docx"_s << Parts{{u"readme.txt"_s, "здравей"}} << u"не е документ на Word или Writer"_s;
  }
  void refusesWhatNoQuizHolds() {
    QFETCH(QString, name);
    QFETCH(Parts, parts);
    QFETCH(QString, expected);
    const QuizFile read = SpreadsheetParts::readZipped(name, parts);
    // Each refusal must give exactly one problem, and its message must contain the expected
    // fragment.
    QCOMPARE(read.problems.size(), 1);
    QVERIFY2(read.problems.first().message.contains(expected), qPrintable(read.problems.first().message));
  }
};

// The tests build no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestDocumentReader)
#include "tst_document_reader.moc"
