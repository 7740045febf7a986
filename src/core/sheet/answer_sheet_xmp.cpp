// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/answer_sheet_xmp.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "core/model/limits.h"
#include "core/model/mark_scale.h"

using namespace Qt::Literals::StringLiterals;

const char *const AnswerSheetXmp::kNamespace = "http://zorva.example/ns/answer-sheet/1/";

namespace {

const QString kRdf = u"http://www.w3.org/1999/02/22-rdf-syntax-ns#"_s;
const QString kDc = u"http://purl.org/dc/elements/1.1/"_s;
const QString kPdf = u"http://ns.adobe.com/pdf/1.3/"_s;
const QString kXmp = u"http://ns.adobe.com/xap/1.0/"_s;
// The namespace is built from the public constant, so the writer and the reader compare against
// one and the same text.
const QString kZorva = QString::fromLatin1(AnswerSheetXmp::kNamespace);

// A learner's name or class is typed freely; XML holds no control
// character but tab and line breaks.
QString xmlSafe(const QString &text) {
  // The pattern removes C0 controls other than tab, LF and CR, plus U+FFFE and U+FFFF, none of
  // which an XML document may contain.
  static const QRegularExpression controls(u"[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f\\x{fffe}\\x{ffff}]"_s);
  return QString(text).remove(controls);
}

QString yesNo(bool value) { return value ? u"True"_s : u"False"_s; }

// Converting to an explicit offset from UTC makes the ISO text carry the offset, so the time reads
// the same on another computer.
QString isoDate(const QDateTime &at) { return at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODate); }

// The list is indexed by the enum's value, so its order must follow Graded, TimeUp, Unfinished.
const QStringList kEndingNames{u"graded"_s, u"timeUp"_s, u"unfinished"_s};

// An out-of-range value gives an empty name, because QStringList::value returns a default string.
QString endingName(AttemptEnding ending) { return kEndingNames.value(int(ending)); }

class PacketWriter {
 public:
  explicit PacketWriter(QByteArray &bytes) : m_xml(&bytes) {}

  void write(const AnswerSheet &sheet) {
    // The packet opens with the xpacket processing instruction and its BOM marker. This comes
    // before any element.
    m_xml.writeProcessingInstruction(u"xpacket"_s, u"begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""_s);
    // Declaring every prefix before the root element puts all the declarations on xmpmeta, so the
    // inner elements carry only prefixes.
    m_xml.writeNamespace(u"adobe:ns:meta/"_s, u"x"_s);
    m_xml.writeNamespace(kRdf, u"rdf"_s);
    m_xml.writeNamespace(kDc, u"dc"_s);
    m_xml.writeNamespace(kPdf, u"pdf"_s);
    m_xml.writeNamespace(kXmp, u"xmp"_s);
    m_xml.writeNamespace(kZorva, u"zorva"_s);
    m_xml.writeStartElement(u"adobe:ns:meta/"_s, u"xmpmeta"_s);
    m_xml.writeStartElement(kRdf, u"RDF"_s);
    m_xml.writeStartElement(kRdf, u"Description"_s);
    // An empty about attribute makes the description apply to the document the packet is embedded
    // in.
    m_xml.writeAttribute(kRdf, u"about"_s, QString());
    writeCommon(sheet);
    writeSheet(sheet);
    // writeEndDocument closes Description, RDF and xmpmeta together.
    m_xml.writeEndDocument();
    // The closing xpacket instruction is written straight to the device after the document is
    // finished, so it comes after the root element.
    m_xml.device()->write("\n<?xpacket end=\"w\"?>");
  }

 private:
  // What any PDF reader shows: the title, the learner as the author, the
  // grade as the description, and quiz, learner and grade as keywords.
  void writeCommon(const AnswerSheet &sheet) {
    const QString learner = xmlSafe(sheet.learner.shown());
    const QString grade = sheet.result.gradeLine();
    // The title and the learner go through xmlSafe, because they carry freely typed names. The
    // grade line is built only from numbers and the mark's name.
    writeAlt(kDc, u"title"_s, xmlSafe(sheet.documentTitle()));
    writeList(kDc, u"creator"_s, u"Seq"_s, {learner});
    writeAlt(kDc, u"description"_s, grade);
    writeList(kDc, u"subject"_s, u"Bag"_s, {sheet.result.title, learner, grade});
    m_xml.writeTextElement(kPdf, u"Keywords"_s, u"%1; %2; %3"_s.arg(sheet.result.title, learner, grade));
    m_xml.writeTextElement(kXmp, u"CreatorTool"_s, u"Zorva"_s);
  }

  void writeSheet(const AnswerSheet &sheet) {
    const QuizResult &result = sheet.result;
    zorva(u"learner"_s, xmlSafe(sheet.learner.name.trimmed()));
    zorva(u"class"_s, xmlSafe(sheet.learner.schoolClass.trimmed()));
    // The optional fields are omitted when they are zero, empty or invalid. On reading, a missing
    // field leaves the struct's default, so the same values come back.
    if (sheet.learner.number) zorva(u"number"_s, QString::number(sheet.learner.number));
    if (!sheet.learner.id.isEmpty()) zorva(u"learnerId"_s, xmlSafe(sheet.learner.id));
    zorva(u"quiz"_s, result.title);
    zorva(u"fingerprint"_s, sheet.fingerprint);
    if (!sheet.settings.isEmpty()) zorva(u"settings"_s, sheet.settings);
    if (sheet.attempt) zorva(u"attempt"_s, QString::number(sheet.attempt));
    if (result.startedAt.isValid())
      zorva(u"startedAt"_s,
            result.startedAt.toOffsetFromUtc(result.startedAt.offsetFromUtc()).toString(Qt::ISODateWithMs));
    zorva(u"gradedAt"_s, isoDate(result.gradedAt));
    // A graded attempt writes no ending element. The reader's default is Graded.
    if (result.ending != AttemptEnding::Graded) zorva(u"ending"_s, endingName(result.ending));
    zorva(u"hintUsed"_s, yesNo(result.hintUsed));
    if (!result.hintPhrase.isEmpty()) zorva(u"hintPhrase"_s, result.hintPhrase);
    zorva(u"rightPairs"_s, QString::number(result.rightPairs));
    zorva(u"items"_s, QString::number(result.items));
    zorva(u"percent"_s, QString::number(result.percent));
    // With no scale no mark is written, which keeps the reader's range check from failing on 0.
    if (result.mark) zorva(u"mark"_s, QString::number(result.mark));
    zorva(u"computer"_s, xmlSafe(sheet.computer));
    zorva(u"run"_s, sheet.run);
    m_xml.writeStartElement(kZorva, u"answers"_s);
    m_xml.writeStartElement(kRdf, u"Seq"_s);
    // An answer is a resource of three properties, written as attributes:
    // a third of the bytes of elements, read at once.
    for (const ResultRow &row : result.rows) {
      // writeEmptyElement leaves the element open for attributes until the next write, so the
      // attributes that follow land on this li.
      m_xml.writeEmptyElement(kRdf, u"li"_s);
      m_xml.writeAttribute(kZorva, u"phrase"_s, row.phrase);
      // An unpaired row is written with an empty chosen attribute rather than the dash. The reader
      // turns an empty value back into ResultRow::kUnpaired.
      m_xml.writeAttribute(kZorva, u"chosen"_s, row.paired ? row.pairedMeaning : QString());
      // The learner's own copy under feedback "оценка" holds no pair's
      // mark: a look at its metadata tells no more than its page.
      if (result.withAnswers) m_xml.writeAttribute(kZorva, u"correct"_s, yesNo(row.right));
    }
    // These two calls close the Seq and then zorva:answers. The right meaning is never written, so
    // a row read back has an empty rightMeaning.
    m_xml.writeEndElement();
    m_xml.writeEndElement();
  }

  void zorva(const QString &name, const QString &text) { m_xml.writeTextElement(kZorva, name, text); }

  void writeAlt(const QString &ns, const QString &name, const QString &text) {
    m_xml.writeStartElement(ns, name);
    m_xml.writeStartElement(kRdf, u"Alt"_s);
    m_xml.writeStartElement(kRdf, u"li"_s);
    // The value is written as the default-language entry of an rdf:Alt, the form the dc title and
    // description use.
    m_xml.writeAttribute(u"xml:lang"_s, u"x-default"_s);
    m_xml.writeCharacters(text);
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeEndElement();
  }

  void writeList(const QString &ns, const QString &name, const QString &kind, const QStringList &texts) {
    m_xml.writeStartElement(ns, name);
    m_xml.writeStartElement(kRdf, kind);
    for (const QString &text : texts) m_xml.writeTextElement(kRdf, u"li"_s, text);
    m_xml.writeEndElement();
    m_xml.writeEndElement();
  }

  QXmlStreamWriter m_xml;
};

// Reads the elements of Zorva's namespace and nothing else; the answers
// are the rdf:li inside <zorva:answers>, their properties attributes.
class PacketReader {
 public:
  explicit PacketReader(const QByteArray &xmp) : m_xml(xmp) {}

  std::optional<AnswerSheet> read(QString *whyNot) {
    // The loop stops at the first recorded error, so one fault is reported and parsing does not go
    // on.
    while (!m_xml.atEnd() && m_error.isEmpty()) {
      m_xml.readNext();
      // Ours never declare one; a declared entity named many times costs
      // gigabytes when expanded.
      if (m_xml.isDTD())
        fail(u"метаданните обявяват DTD"_s);
      else if (m_xml.isStartElement() && m_xml.namespaceUri() == kZorva)
        readField();
      else if (m_xml.isStartElement() && m_inAnswers && m_xml.name() == u"li")
        readAnswer();
      else if (m_xml.isEndElement() && m_xml.namespaceUri() == kZorva && m_xml.name() == u"answers")
        m_inAnswers = false;
    }
    // A parse error is reported only when no more specific reason was recorded first.
    if (m_error.isEmpty() && m_xml.hasError()) m_error = u"повредени метаданни"_s;
    // A well-formed packet with no element in Zorva's namespace is an ordinary PDF's metadata, not
    // a damaged sheet.
    if (m_error.isEmpty() && !m_seenSheet) m_error = u"не е резултат от Zorva"_s;
    if (m_error.isEmpty()) checkWhole();
    if (m_error.isEmpty()) return m_sheet;
    if (whyNot) *whyNot = m_error;
    return std::nullopt;
  }

 private:
  void readField() {
    const QStringView name = m_xml.name();
    m_seenSheet = true;
    // No text is read here, so the reader stays at the answers' start tag. The loop in read then
    // sees each li as an element of its own.
    if (name == u"answers") {
      m_inAnswers = true;  // its answers follow as elements of their own
      return;
    }
    // Reading the text moves the reader to the field's end element. Any child elements are
    // skipped, and only the text is kept.
    const QString text = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
    if (text.size() > kMaxText) return fail(u"твърде дълъг текст"_s);
    QuizResult &result = m_sheet.result;
    if (name == u"learner")
      m_sheet.learner.name = text;
    else if (name == u"class")
      m_sheet.learner.schoolClass = text;
    else if (name == u"number")
      m_sheet.learner.number = number(text);
    else if (name == u"learnerId")
      m_sheet.learner.id = text;
    else if (name == u"quiz")
      result.title = text;
    else if (name == u"fingerprint")
      m_sheet.fingerprint = text;
    else if (name == u"gradedAt")
      result.gradedAt = QDateTime::fromString(text, Qt::ISODate);
    else if (name == u"startedAt")
      result.startedAt = QDateTime::fromString(text, Qt::ISODate);
    else if (name == u"settings")
      m_sheet.settings = text;
    else if (name == u"attempt")
      m_sheet.attempt = number(text);
    else if (name == u"ending")
      result.ending = AttemptEnding(std::max(0, int(kEndingNames.indexOf(text))));
    else if (name == u"hintUsed")
      result.hintUsed = text == u"True";
    else if (name == u"hintPhrase")
      result.hintPhrase = text;
    else if (name == u"rightPairs")
      result.rightPairs = number(text);
    else if (name == u"items")
      result.items = number(text);
    else if (name == u"percent")
      result.percent = number(text);
    else if (name == u"mark")
      result.mark = markOf(text);
    else if (name == u"computer")
      m_sheet.computer = text;
    else if (name == u"run")
      m_sheet.run = text;
  }

  void readAnswer() {
    // The answer count is capped at the quiz file's item limit before each append, so a packet
    // cannot grow the rows without bound.
    if (m_sheet.result.rows.size() >= QuizFileLimits::kMaxItems) return fail(u"твърде много отговори"_s);
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QString phrase = attributes.value(kZorva, u"phrase"_s).toString();
    const QString chosen = attributes.value(kZorva, u"chosen"_s).toString();
    if (phrase.size() > kMaxText || chosen.size() > kMaxText) return fail(u"твърде дълъг текст"_s);
    // A missing correct attribute compares unequal to "True" and reads as false. This is what a
    // learner's copy written without answers holds.
    m_sheet.result.rows.append(ResultRow{phrase, chosen, attributes.value(kZorva, u"correct"_s) == u"True", {}, false});
  }

  int number(const QString &text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // The bound kMaxItems * 100 admits every count and percent a real sheet holds. A failed toInt
    // returns 0, but the error already stops the read.
    if (!ok || value < 0 || value > QuizFileLimits::kMaxItems * 100) fail(u"повредено число"_s);
    return value;
  }

  int markOf(const QString &text) {
    const int mark = number(text);
    // The mark is checked against the scale's range on top of the general number check.
    if (mark < MarkScale::kLowestMark || mark > MarkScale::kHighestMark) fail(u"повредена оценка"_s);
    return mark;
  }

  void checkWhole() {
    static const QRegularExpression hex(u"^[0-9a-f]{64}$"_s);
    const QuizResult &result = m_sheet.result;
    if (m_sheet.learner.name.trimmed().isEmpty()) return fail(u"няма име на ученик"_s);
    // The fingerprint must be exactly 64 lowercase hexadecimal characters. An uppercase or
    // shortened one is refused.
    if (!hex.match(m_sheet.fingerprint).hasMatch()) return fail(u"няма отпечатък на теста"_s);
    if (!result.gradedAt.isValid()) return fail(u"няма дата на оценяване"_s);
    // The rows must be non-empty and must match the stated item count. For example, items 25 with
    // 24 rows is refused.
    if (result.rows.isEmpty() || result.rows.size() != result.items) return fail(u"отговорите не са пълни"_s);
    for (ResultRow &row : m_sheet.result.rows) {
      if (row.phrase.isEmpty()) return fail(u"отговорите не са пълни"_s);
      // paired is not stored in the packet. It is derived here from whether chosen was empty, and
      // the dash is put back for the page.
      row.paired = !row.pairedMeaning.isEmpty();
      if (!row.paired) row.pairedMeaning = ResultRow::kUnpaired;
    }
  }

  void fail(const QString &why) {
    // Only the first reason is kept, and it is prefixed so that every reason reads as a damaged
    // result.
    if (m_error.isEmpty()) m_error = u"повреден резултат: "_s + why;
  }

  // The text limit is four times the longest cell a quiz file allows.
  static constexpr qsizetype kMaxText = 4 * QuizFileLimits::kMaxCellChars;
  QXmlStreamReader m_xml;
  AnswerSheet m_sheet;
  QString m_error;
  bool m_seenSheet = false;
  bool m_inAnswers = false;
};

}  // namespace

QByteArray AnswerSheetXmp::write(const AnswerSheet &sheet) {
  QByteArray bytes;
  PacketWriter(bytes).write(sheet);
  return bytes;
}

std::optional<AnswerSheet> AnswerSheetXmp::read(const QByteArray &xmp, QString *whyNot) {
  // The size is checked before any parsing, so an oversized packet is never handed to the XML
  // reader.
  if (xmp.size() > kMaxXmpBytes) {
    if (whyNot) *whyNot = u"метаданните са твърде големи"_s;
    return std::nullopt;
  }
  return PacketReader(xmp).read(whyNot);
}
