// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostile_inputs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>

#include "core/model/limits.h"
#include "fixtures/document_parts.h"
#include "fixtures/spreadsheet_parts.h"

using namespace Qt::Literals::StringLiterals;
using namespace SpreadsheetParts;

namespace {

// Just under the most a part of a spreadsheet may unpack to.
constexpr qsizetype kPartBytes = 7 * 1024 * 1024 + 512 * 1024;

// `unit` for 0, 1, 2... one after another, up to `bytes`.
QByteArray repeatedUpTo(qsizetype bytes, const std::function<QByteArray(int)> &unit) {
  QByteArray xml;
  for (int i = 0;; ++i) {
    const QByteArray next = unit(i);
    if (xml.size() + next.size() > bytes) return xml;
    xml += next;
  }
}

// `count` attributes named `prefix` and a number.
QByteArray attributes(int count, const QByteArray &prefix) {
  QByteArray xml;
  for (int i = 0; i < count; ++i) xml += " " + prefix + QByteArray::number(i) + "=\"\"";
  return xml;
}

QByteArray namespaces(int from, int count) {
  QByteArray xml;
  for (int i = from; i < from + count; ++i) xml += " xmlns:n" + QByteArray::number(i) + "=\"u" + QByteArray::number(i) + "\"";
  return xml;
}

QByteArray quizRows() {
  QByteArray rows = odsRow({"Заглавие", "Голям тест"});
  for (int item = 1; item <= 200; ++item)
    rows += odsRow({"израз номер " + QByteArray::number(item), "значение номер " + QByteArray::number(item)});
  return rows;
}

// A table whose one cell holds `xml`, which Calc would never write; the
// quiz's table follows it.
QByteArray beforeTheQuiz(const QByteArray &xml) {
  return odsTable("<table:table-row><table:table-cell><text:p>" + xml +
                  "</text:p></table:table-cell></table:table-row>") +
         odsTable(quizRows());
}

// `unit`, of `markup` tags, attributes and references, as often as a part
// may hold them beside a quiz, then the longest texts between tags up to
// the most a part may unpack to.
QByteArray mostMarkup(const QByteArray &unit, int markup) {
  const QByteArray units = unit.repeated((QuizFileLimits::kMaxXmlMarkup - 4096) / markup);
  const QByteArray word("текст ");
  const QByteArray text = word.repeated(QuizFileLimits::kMaxXmlTextBytes / word.size()) + "<a/>";
  return units + text.repeated((kPartBytes - 16 * 1024 - units.size()) / text.size());
}

// The automatic style of one cell, as Calc writes those of a richly
// formatted sheet.
QByteArray cellStyle(int number) {
  return R"(<style:style style:name="ce)" + QByteArray::number(number) +
         R"(" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties )"
         R"(fo:background-color="#e6e6ff" style:text-align-source="fix" style:repeat-content="false" )"
         R"(fo:border="0.06pt solid #000000"/><style:paragraph-properties fo:text-align="center" )"
         R"(fo:margin-left="0cm"/><style:text-properties fo:font-size="12pt" fo:font-weight="bold" )"
         R"(style:font-size-asian="12pt" style:font-weight-asian="bold" style:font-size-complex="12pt" )"
         R"(style:font-weight-complex="bold"/></style:style>)";
}

QByteArray plainContent() {
  const QByteArray head =
      R"(<office:automatic-styles xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
      R"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0">)";
  const QByteArray quiz = odsTable(quizRows());
  return head + repeatedUpTo(kPartBytes - quiz.size(), cellStyle) + "</office:automatic-styles>" + quiz;
}

// Rows of four cells, each `cell` with the row's number, up to the most
// filled rows a sheet may have.
QByteArray filledRows(const QByteArray &cell) {
  QByteArray rows = odsRow({"Заглавие", "T"});
  for (int row = 0; row < 2000; ++row) {
    const QByteArray text = cell + QByteArray::number(row);
    rows += odsRow({text, text, text, text});
  }
  return rows;
}

// An Excel workbook whose one shared string, blanks around and inside it,
// stands in four cells of each of the most rows a sheet may have.
Parts sharedStringEverywhere() {
  QByteArray rows;
  for (int row = 1; row <= 2000; ++row) {
    rows += "<row>";
    for (int cell = 0; cell < 4; ++cell) rows += R"(<c t="s"><v>0</v></c>)";
    rows += "</row>";
  }
  const QByteArray padded = " x" + QByteArray(4700, ' ') + "y ";
  return xlsx({rows}, R"(<sst><si><t xml:space="preserve">)" + padded + "</t></si></sst>");
}

// A workbook that lists its first sheet, an empty one, as often as its
// part may hold.
Parts sheetListedOverAndOver() {
  Parts parts = xlsx({"", "<row><c t=\"inlineStr\"><is><t>Заглавие</t></is></c></row>"});
  for (auto &[name, bytes] : parts)
    if (name == u"xl/workbook.xml"_s)
      bytes.replace(R"(<sheet name="S1" sheetId="1" r:id="rId1"/>)",
                    QByteArray(R"(<sheet r:id="rId1"/>)").repeated((QuizFileLimits::kMaxXmlMarkup - 4096) / 2));
  return parts;
}

QList<QList<QByteArray>> quizTableRows() {
  QList<QList<QByteArray>> rows;
  for (int item = 1; item <= 200; ++item)
    rows.append({"израз номер " + QByteArray::number(item), "значение номер " + QByteArray::number(item)});
  return rows;
}

const QByteArray kWordTitle = R"(<w:p><w:pPr><w:outlineLvl w:val="0"/></w:pPr><w:r><w:t>Голям тест</w:t></w:r></w:p>)";

// A paragraph as Word writes one of a formatted text: revision marks,
// spacing, and runs with their fonts and sizes.
QByteArray formattedWordParagraph(int number) {
  const QByteArray run = R"(<w:r w:rsidRPr="00A1B2C3"><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman"/>)"
                         R"(<w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="bg-BG"/></w:rPr><w:t xml:space="preserve">)"
                         "текст на абзаца " + QByteArray::number(number) + " </w:t></w:r>";
  return R"(<w:p w:rsidR="00D4E5F6" w:rsidRDefault="00D4E5F6" w:rsidP="00A1B2C3"><w:pPr><w:spacing w:after="120" )"
         R"(w:line="276" w:lineRule="auto"/><w:jc w:val="both"/></w:pPr>)" + run.repeated(3) + "</w:p>";
}

// A paragraph as Writer writes one: its automatic style, spans of text.
QByteArray formattedWriterParagraph(int number) {
  return R"(<text:p text:style-name="P1">текст на абзаца <text:span text:style-name="T1">)" +
         QByteArray::number(number) + "</text:span> и още текст на абзаца, за да е като истински.</text:p>";
}

// What the reader counts as markup: tags and attributes.
qsizetype markupIn(const QByteArray &xml) { return xml.count('<') + xml.count("=\""); }

// `unit` as often as a part may hold beside the quiz's table, in bytes and
// in markup, the quiz's table after it.
QByteArray beforeTheTable(const QByteArray &table, const std::function<QByteArray(int)> &unit) {
  QByteArray xml;
  qsizetype markup = markupIn(table) + 4096;
  for (int i = 0;; ++i) {
    const QByteArray next = unit(i);
    markup += markupIn(next);
    if (xml.size() + next.size() > kPartBytes - table.size() - 4096 || markup > QuizFileLimits::kMaxXmlMarkup)
      return xml + table;
    xml += next;
  }
}

// Styles that each take their own from the one before, as deep as a chain
// is followed and past it, and runs of text each in the last of them.
DocumentParts::Parts styleChains() {
  QByteArray styles;
  for (int style = 0; style < 64; ++style)
    styles += R"(<w:style w:styleId="s)" + QByteArray::number(style) + R"("><w:basedOn w:val="s)" +
              QByteArray::number((style + 1) % 64) + R"("/></w:style>)";
  const QByteArray table = kWordTitle + DocumentParts::wordTable(quizTableRows());
  return DocumentParts::docx(beforeTheTable(table, [](int number) {
                               return R"(<w:p><w:pPr><w:pStyle w:val="s0"/></w:pPr>)" +
                                      QByteArray(R"(<w:r><w:rPr><w:rStyle w:val="s1"/></w:rPr><w:t>)") +
                                      QByteArray::number(number) + "</w:t></w:r></w:p>";
                             }),
                             styles);
}

}  // namespace

HostileInputs::HostileInputs(const QString &folder) : m_folder(folder) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  picture.save(path(u"p.png"_s));
  writeTable("plain.zorva", "Заглавие\tT\n", "израз %1\tзначение %1\n");
  writeTable("pictures.zorva", "Заглавие\tT\n", "израз %1\tзначение %1\t\tp.png\n");
  writeTable("quotes.zorva", "Заглавие\tT\n", "\"\"\"%1\"\"\t\"\"\"\"\t\"\n\"\n");
  writeTable("tabs.zorva", "Заглавие\tT\nа\tА\nб\tБ\n", "\t\t\t\t\t\t\t\t%1");
  writeTable("html.gift", "::H::[html]", "<p><b><i>&amp;&#1076;%1<br>");
  writeTable("escapes.gift", "::E::", "\\n\\{\\}\\=\\~\\#%1");
  writeTable("braces.gift", "", "{=а -> А =б -> Б}%1\n{");
  writeTable("questions.gift", "", "::%1::Т{=а -> А =б -> Б}\n\n");
  writeSheets();
  writeDocuments();
}

QString HostileInputs::path(const QString &name) const { return QDir(m_folder).filePath(name); }

QStringList HostileInputs::hostileNames() {
  return {u"pictures.zorva"_s, u"quotes.zorva"_s, u"tabs.zorva"_s, u"html.gift"_s,
          u"escapes.gift"_s,   u"braces.gift"_s,  u"questions.gift"_s};
}

QStringList HostileInputs::hostileSheetNames() {
  return {u"attributes.ods"_s, u"attributes-most.ods"_s, u"namespaces.ods"_s,   u"elements.ods"_s, u"references.ods"_s,
          u"text-runs.ods"_s,  u"spaces.ods"_s,          u"shared-string.xlsx"_s, u"sheets.xlsx"_s};
}

QStringList HostileInputs::hostileDocumentNames() {
  return {u"tables.docx"_s, u"cells.docx"_s, u"styles.docx"_s, u"spans.odt"_s, u"tables.odt"_s};
}

// `head`, then `row` with its number again and again, up to 1 MiB.
void HostileInputs::writeTable(const char *name, const char *head, const char *row) const {
  QByteArray bytes(head);
  for (int i = 0;; ++i) {
    const QByteArray next = QString::fromUtf8(row).arg(i).toUtf8();
    if (bytes.size() + next.size() > 1024 * 1024) break;
    bytes += next;
  }
  QFile file(path(QString::fromLatin1(name)));
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

void HostileInputs::writeSheets() const {
  writeZip(path(u"plain.ods"_s), ods(plainContent()));
  // One element of 300,000 attributes; then the most elements of the most
  // attributes allowed, of the most namespaces in force (Calc's root
  // declares three), each name looked up through all of them, the most
  // empty elements, runs of text and character references.
  constexpr int most = QuizFileLimits::kMaxXmlAttributes;
  writeZip(path(u"attributes.ods"_s), ods(beforeTheQuiz("<text:span" + attributes(300000, "a") + "/>")));
  writeZip(path(u"attributes-most.ods"_s), ods(beforeTheQuiz(mostMarkup("<text:span" + attributes(most, "a") + "/>", most + 1))));
  QByteArray opened;
  for (int level = 0; level < 4; ++level) opened += "<text:span" + namespaces(level * 15, 15) + ">";
  writeZip(path(u"namespaces.ods"_s),
           ods(beforeTheQuiz(opened + mostMarkup("<text:span" + attributes(most, "text:a") + "/>", most + 1) +
                             QByteArray("</text:span>").repeated(4))));
  writeZip(path(u"elements.ods"_s), ods(beforeTheQuiz(mostMarkup("<a/>", 1))));
  writeZip(path(u"text-runs.ods"_s), ods(beforeTheQuiz(mostMarkup("<text:span>x</text:span>", 2))));
  writeZip(path(u"references.ods"_s), ods(beforeTheQuiz(mostMarkup("&#1076;", 1))));
  writeZip(path(u"spaces.ods"_s), ods(odsTable(filledRows("а<text:s text:c=\"4798\"/>б"))));
  writeZip(path(u"shared-string.xlsx"_s), sharedStringEverywhere());
  writeZip(path(u"sheets.xlsx"_s), sheetListedOverAndOver());
}

// Tables of one cell each, each inside the one before as deep as a part
// may nest them; a row of the most cells; runs each in a style at the end
// of a chain that loops; spans each inside the one before, each hiding or
// not; and in Writer the same nested tables.
void HostileInputs::writeDocuments() const {
  using namespace DocumentParts;
  const QByteArray wordQuiz = kWordTitle + wordTable(quizTableRows());
  writeZip(path(u"plain.docx"_s), docx(beforeTheTable(wordQuiz, formattedWordParagraph)));
  const QByteArray writerQuiz = "<text:h>Голям тест</text:h>" + writerTable(quizTableRows());
  const QByteArray writerStyles =
      R"(<style:style style:name="P1" style:family="paragraph"><style:text-properties fo:font-size="12pt"/></style:style>)"
      R"(<style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>)";
  writeZip(path(u"plain.odt"_s), odt(beforeTheTable(writerQuiz, formattedWriterParagraph), writerStyles));
  const QByteArray nestedWord = QByteArray("<w:tbl><w:tr><w:tc>").repeated(20) + "<w:p/>" +
                                QByteArray("</w:tc></w:tr></w:tbl>").repeated(20);
  writeZip(path(u"tables.docx"_s), docx(beforeTheTable(wordQuiz, [&nestedWord](int) { return nestedWord; })));
  writeZip(path(u"cells.docx"_s),
           docx(beforeTheTable(wordQuiz, [](int number) {
             return "<w:tbl><w:tr>" + QByteArray("<w:tc><w:p><w:r><w:t>") + QByteArray::number(number) +
                    "</w:t></w:r></w:p></w:tc>" + QByteArray("<w:tc><w:p/></w:tc>").repeated(200) + "</w:tr></w:tbl>";
           })));
  writeZip(path(u"styles.docx"_s), styleChains());
  const QByteArray nestedSpans = QByteArray(R"(<text:span text:style-name="T1">)").repeated(50) + "а" +
                                 QByteArray("</text:span>").repeated(50);
  writeZip(path(u"spans.odt"_s),
           odt(beforeTheTable(writerQuiz, [&nestedSpans](int) { return "<text:p>" + nestedSpans + "</text:p>"; }),
               writerStyles));
  const QByteArray nestedWriter = QByteArray("<table:table><table:table-row><table:table-cell>").repeated(18) +
                                  QByteArray("</table:table-cell></table:table-row></table:table>").repeated(18);
  writeZip(path(u"tables.odt"_s), odt(beforeTheTable(writerQuiz, [&nestedWriter](int) { return nestedWriter; })));
}
