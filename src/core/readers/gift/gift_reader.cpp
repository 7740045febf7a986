// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The GIFT room: matching questions of learning platforms, their text rules (escapes, HTML) and their names.
#include "core/readers/gift/gift_reader.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "core/model/limits.h"
#include "core/readers/gift/question_names.h"
#include "core/readers/text/content_builder.h"
#include "core/readers/text/quiz_text.h"
#include "core/readers/text/read_cancellation.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QList<std::pair<QString, GiftFormat>> kFormatMarkers = {{u"[html]"_s, GiftFormat::Html},
                                                              {u"[moodle]"_s, GiftFormat::Moodle},
                                                              {u"[plain]"_s, GiftFormat::Plain},
                                                              {u"[markdown]"_s, GiftFormat::Plain}};

qsizetype skipBlanks(QStringView text, qsizetype pos) {
  while (pos < text.size() && text.at(pos).isSpace()) ++pos;
  return pos;
}

// Passes over a format marker at `pos`, if there is one, and tells the
// format it sets; `format` stays as it is without a marker.
qsizetype skipFormatMarker(QStringView text, qsizetype pos, GiftFormat &format) {
  for (const auto &[marker, markedFormat] : kFormatMarkers) {
    if (text.mid(pos).startsWith(marker, Qt::CaseInsensitive)) {
      format = markedFormat;
      return pos + marker.size();
    }
  }
  return pos;
}

// GIFT text as the learner sees it: escapes resolved, and shown in its
// format.
QString shownText(QStringView raw, GiftFormat format) { return shownGiftText(unescapeGift(raw), format); }

// A phrase or meaning as the learner sees it: on one line, where a line
// break of the file or one that HTML makes is a blank. A \n the teacher
// wrote stays outside HTML proper, for the field's rules to name.
QString pairText(QStringView raw, GiftFormat format) {
  const QString text = unescapeGift(raw.toString().replace(u'\n', u' '));
  QStringList lines = format == GiftFormat::Html ? QStringList{text} : text.split(u'\n');
  for (QString &line : lines) line = shownGiftText(line, format).replace(u'\n', u' ').trimmed();
  return lines.join(u'\n').trimmed();
}

// One line of the file as `field` shows it.
QString shownField(QStringView raw, Field field, GiftFormat format) {
  return allowsLineBreaks(field) ? shownText(raw, format) : pairText(raw, format);
}

// Whether answers in braces are matching pairs. Essays have no answers,
// numeric questions begin with '#', multiple choice has '~'; true or false
// and short answers have no "->".
bool isMatchingAnswers(QStringView braced) {
  const QStringView answers = braced.trimmed();
  return !answers.isEmpty() && !answers.startsWith(u'#') && findUnescaped(answers, u"~") < 0 &&
         findUnescaped(answers, u"->") >= 0;
}

// The length of the head "1:MC:" or ":SHORTANSWER:" of an embedded answer
// (Cloze) that `answers` begin with, or 0.
qsizetype clozeHeadLength(QStringView answers) {
  qsizetype i = 0;
  while (i < answers.size() && answers.at(i).isDigit()) ++i;
  if (i >= answers.size() || answers.at(i) != u':') return 0;
  const qsizetype kindStart = ++i;
  while (i < answers.size() && (answers.at(i).isLetter() || answers.at(i) == u'_')) ++i;
  return i > kindStart && i < answers.size() && answers.at(i) == u':' ? i + 1 : 0;
}

// Where the first answers in braces that `test` holds for open, or -1.
// The answers of a brace that is not closed run to the end.
template <typename Test>
qsizetype findAnswers(QStringView text, Test test) {
  for (qsizetype open = findUnescaped(text, u"{"); open >= 0;) {
    const qsizetype close = findUnescaped(text, u"}", open + 1);
    if (test(text.mid(open + 1, (close < 0 ? text.size() : close) - open - 1))) return open;
    open = close < 0 ? -1 : findUnescaped(text, u"{", close + 1);
  }
  return -1;
}

// Where a question begins on a line after the one `close` stands on: a
// line that opens with a name ("::") or holds answers ("{"). Questions
// that stand apart by a blank line are in blocks of their own, so this one
// runs on from the question before; -1 when there is none.
qsizetype nextQuestionStart(QStringView text, qsizetype close) {
  for (qsizetype start = text.indexOf(u'\n', close) + 1; start > 0 && start < text.size();) {
    const qsizetype lineEnd = text.indexOf(u'\n', start);
    const qsizetype end = lineEnd < 0 ? text.size() : lineEnd;
    // A line of a block is never blank.
    const qsizetype first = skipBlanks(text, start);
    const QStringView line = text.mid(first, end - first);
    if (line.startsWith(u"::") || findUnescaped(line, u"{") >= 0) return first;
    start = end + 1;
  }
  return -1;
}

// The message for a question that runs on from the one before it, which
// begins at `start`: the question's name, or else its line, shows where.
QString runOnMessage(QStringView start) {
  const QStringView line = start.left(start.indexOf(u'\n'));
  const qsizetype nameEnd = line.startsWith(u"::") ? findUnescaped(line, u"::", 2) : -1;
  const QStringView shown = nameEnd < 0 ? line.trimmed() : line.left(nameEnd + 2);
  return u"Липсва празен ред между два въпроса: оставете празен ред преди %1."_s.arg(quoted(shown.toString()));
}

QStringList withoutBlankEnds(QStringList lines) {
  while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

void GiftReader::Block::append(int line, QStringView lineText) {
  lineStarts.append(text.size());
  lineNumbers.append(line);
  text += lineText;
  text += u'\n';
}

int GiftReader::Block::lineAt(qsizetype offset) const {
  const auto after = std::upper_bound(lineStarts.cbegin(), lineStarts.cend(), offset);
  return lineNumbers.at(std::max<qsizetype>(after - lineStarts.cbegin() - 1, 0));
}

GiftReader::GiftReader(ProblemList &problems) : m_problems(problems), m_notes(u"… и още прескочени въпроси."_s) {}

QuizFile GiftReader::read(const QByteArray &bytes, const QString &fallbackTitle) {
  ProblemList problems;
  const std::optional<QString> text = decodeQuizText(bytes, problems);
  if (!text) return {{}, problems.sorted(), {}, {}};
  GiftReader reader(problems);
  reader.readBlocks(*text);
  return reader.result(fallbackTitle);
}

void GiftReader::readBlocks(const QString &text) {
  Block block;
  int line = 1;
  for (qsizetype pos = 0;
       pos <= text.size() && !m_tooManyQuestions && !m_problems.isFull() && !ReadCancellation::requested(); ++line) {
    const qsizetype lineEnd = text.indexOf(u'\n', pos);
    const qsizetype end = lineEnd < 0 ? text.size() : lineEnd;
    const QStringView lineText = QStringView(text).mid(pos, end - pos);
    const QStringView trimmed = lineText.trimmed();
    if (trimmed.isEmpty() && !block.text.isEmpty()) {
      readQuestion(block);
      block = {};
    } else if (trimmed.startsWith(u"//")) {
      readComment(trimmed, line);
    } else if (!trimmed.isEmpty()) {
      block.append(line, lineText);
    }
    pos = end + 1;
  }
  if (!block.text.isEmpty() && !m_tooManyQuestions) readQuestion(block);
}

void GiftReader::readQuestion(const Block &block) {
  // Answers that look like pairs anywhere in the block make it a matching
  // question, however broken: the teacher meant it to be read.
  if (findAnswers(block.text, isMatchingAnswers) < 0) {
    noteSkipped(block);
    return;
  }
  Shape shape;
  if (readShape(block, m_problems, shape) &&
      isMatchingAnswers(QStringView(block.text).mid(shape.open + 1, shape.close - shape.open - 1)) &&
      hasRoomForQuestion(block))
    readMatching(block, shape);
}

void GiftReader::noteSkipped(const Block &block) {
  const QStringView text = block.text;
  const qsizetype cloze = findAnswers(text, clozeHeadLength);
  if (cloze >= 0) {
    const QString head = text.mid(cloze, clozeHeadLength(text.mid(cloze + 1)) + 1).toString() + u"…}"_s;
    m_notes.add(block.lineAt(cloze),
                u"Отговорите %1 са вградени (Cloze), а не двойки за съпоставяне: Zorva "
                "прескача този въпрос."_s.arg(quoted(head)));
    return;
  }
  ProblemList found;
  Shape shape;
  // A '{' among the answers of another kind of question is a flaw as much
  // as one outside them: Moodle refuses both.
  if (readShape(block, found, shape)) reportStrayBraces(block, found, shape.open + 1, shape.close, u"{");
  const QList<Problem> flaws = found.sorted();
  if (!flaws.isEmpty())
    m_notes.add(flaws.first().line, flaws.first().message + u" Въпросът не е за съпоставяне и Zorva го прескача."_s);
}

bool GiftReader::readShape(const Block &block, ProblemList &report, Shape &shape) {
  const QStringView text = block.text;
  shape.textStart = readHeading(block, report, shape);
  shape.open = shape.textStart < 0 ? -1 : findUnescaped(text, u"{", shape.textStart);
  if (shape.open < 0) return false;  // a category, a name not closed, or a description without answers
  shape.close = findUnescaped(text, u"}", shape.open + 1);
  if (shape.close < 0) {
    report.add(block.lineAt(shape.open),
               u"Скобата „{“ на този ред не се затваря: затворете отговорите със „}“ "
               "преди следващия празен ред."_s);
    return false;
  }
  const qsizetype next = nextQuestionStart(text, shape.close);
  shape.end = next < 0 ? text.size() : next;
  reportStrayBraces(block, report, shape.textStart, shape.open, u"}");
  reportStrayBraces(block, report, shape.close + 1, shape.end, u"{}");
  if (next >= 0) report.add(block.lineAt(next), runOnMessage(text.mid(next)));
  return true;
}

qsizetype GiftReader::readHeading(const Block &block, ProblemList &report, Shape &shape) {
  const QStringView text = block.text;
  qsizetype pos = skipBlanks(text, 0);
  if (text.mid(pos).startsWith(u"$CATEGORY:")) return -1;
  if (text.mid(pos).startsWith(u"::")) {
    const qsizetype end = findUnescaped(text, u"::", pos + 2);
    if (end < 0) {
      report.add(block.lineAt(pos),
                 u"Името на въпроса, започнато с „::“, не завършва с „::“: допишете „::“ "
                 "след името."_s);
      return -1;
    }
    shape.name = unescapeGift(text.mid(pos + 2, end - pos - 2)).trimmed();
    pos = skipBlanks(text, end + 2);
  }
  return skipFormatMarker(text, pos, shape.format);
}

bool GiftReader::hasRoomForQuestion(const Block &block) {
  if (m_questions.size() < QuizFileLimits::kMaxQuestions) return true;
  m_problems.add(block.lineNumbers.first(),
                 u"Въпросите за съпоставяне стават повече от %1 от този ред нататък: "
                 "разделете файла на няколко."_s.arg(QString::number(QuizFileLimits::kMaxQuestions)));
  m_tooManyQuestions = true;
  return false;
}

void GiftReader::readMatching(const Block &block, const Shape &shape) {
  const int firstLine = block.lineNumbers.first();
  checkField(m_problems, firstLine, Field::QuestionName, shape.name);
  ContentBuilder builder(m_problems);
  const QStringList lines = readInstructions(block, shape, builder);
  readPairs(block, shape, builder);
  m_questions.append({shape.name, lines.join(u' '), builder.finish(firstLine)});
}

QStringList GiftReader::readInstructions(const Block &block, const Shape &shape, ContentBuilder &builder) {
  const QStringView text = block.text;
  QString raw = text.mid(shape.textStart, shape.open - shape.textStart).trimmed().toString();
  const QStringView after = text.mid(shape.close + 1, shape.end - shape.close - 1).trimmed();
  if (!after.isEmpty()) raw += u' ' + after.toString();
  QStringList lines = shownText(raw, shape.format).split(u'\n');
  // HTML proper flows its lines together: the lengths are those of the
  // lines the learner sees, reported on the line where the question text
  // begins.
  const bool flows = shape.format == GiftFormat::Html;
  checkFileLines(block, shape.textStart, shape.open, Field::QuestionText, shape.format, !flows);
  checkFileLines(block, shape.close + 1, shape.end, Field::QuestionText, shape.format, !flows);
  for (QString &line : lines) {
    line = line.trimmed();
    if (flows) checkLength(m_problems, block.lineAt(shape.textStart), Field::QuestionText, line);
  }
  lines = withoutBlankEnds(lines);
  for (const QString &line : std::as_const(lines)) builder.addInstructionLine(line);
  return lines;
}

// Checks the raw text from `from` to `to` one line of the file at a time,
// each line as the field shows it: control characters, and the lengths when
// `lengths`. So an escaped line break, a comment line left out of the block,
// or text after "}" never moves a problem off the line it stands on.
bool GiftReader::checkFileLines(const Block &block, qsizetype from, qsizetype to, Field field, GiftFormat format,
                                bool lengths) {
  bool passed = true;
  for (qsizetype start = from; start < to;) {
    const qsizetype lineEnd = block.text.indexOf(u'\n', start);
    const qsizetype end = lineEnd < 0 || lineEnd > to ? to : lineEnd;
    const int line = block.lineAt(start);
    const QString shown = shownField(QStringView(block.text).mid(start, end - start), field, format);
    // An escaped line break in text that may have several lines starts a
    // line the learner sees, not a line of the file.
    const QStringList parts = allowsLineBreaks(field) ? shown.split(u'\n') : QStringList{shown};
    for (const QString &part : parts) {
      passed = checkControlCharacters(m_problems, line, field, part) && passed;
      if (lengths) passed = checkLength(m_problems, line, field, part.trimmed()) && passed;
    }
    start = end + 1;
  }
  return passed;
}

void GiftReader::readPairs(const Block &block, const Shape &shape, ContentBuilder &builder) {
  const QStringView text = QStringView(block.text).left(shape.close);
  qsizetype equals = findUnescaped(text, u"=", shape.open + 1);
  const qsizetype preambleEnd = equals < 0 ? shape.close : equals;
  const QStringView preamble = text.mid(shape.open + 1, preambleEnd - shape.open - 1).trimmed();
  if (!preamble.isEmpty())
    m_problems.add(block.lineAt(skipBlanks(text, shape.open + 1)),
                   u"Текстът %1 в „{ }“ не е двойка: всяка двойка започва със „=“, например „=израз -> "
                   "значение“."_s.arg(quoted(preamble.toString())));
  while (equals >= 0 && !builder.limitPassed() && !m_problems.isFull()) {
    const qsizetype next = findUnescaped(text, u"=", equals + 1);
    readPair(block, equals, next < 0 ? shape.close : next, shape.format, builder);
    equals = next;
  }
}

void GiftReader::readPair(const Block &block, qsizetype equals, qsizetype end, GiftFormat format,
                          ContentBuilder &builder) {
  QStringView answer = QStringView(block.text).mid(equals + 1, end - equals - 1);
  const qsizetype feedback = findUnescaped(answer, u"#");
  if (feedback >= 0) answer = answer.left(feedback);
  const int line = block.lineAt(equals);
  const qsizetype arrow = findUnescaped(answer, u"->");
  if (arrow < 0) {
    m_problems.add(line,
                   u"Отговорът %1 няма „->“: във въпрос за съпоставяне всеки отговор е „=израз -> "
                   "значение“."_s.arg(quoted(u'=' + answer.trimmed().toString())));
    builder.addRefused();
    return;
  }
  // Moodle marks a phrase whose format differs from the question's.
  const QStringView left = answer.left(arrow);
  GiftFormat phraseFormat = format;
  const qsizetype phraseStart = skipFormatMarker(left, skipBlanks(left, 0), phraseFormat);
  const QString phrase = pairText(left.mid(phraseStart), phraseFormat);
  const QString meaning = pairText(answer.mid(arrow + 2), format);
  const qsizetype answerStart = equals + 1;
  const qsizetype meaningStart = answerStart + arrow + 2;
  const bool phraseOk =
      checkFileLines(block, answerStart + phraseStart, answerStart + arrow, Field::Phrase, phraseFormat, false) &&
      checkLength(m_problems, line, Field::Phrase, phrase);
  const bool meaningOk =
      checkFileLines(block, meaningStart, answerStart + answer.size(), Field::Meaning, format, false) &&
      checkLength(m_problems, line, Field::Meaning, meaning);
  if (phraseOk && meaningOk && meaning.isEmpty())
    m_problems.add(line, phrase.isEmpty() ? u"Празна двойка „= ->“: махнете я или напишете израз и значение."_s
                                          : u"Изразът %1 няма значение: напишете го след „->“."_s.arg(quoted(phrase)));
  if (!phraseOk || !meaningOk || meaning.isEmpty())
    builder.addRefused();
  else if (phrase.isEmpty() && builder.roomForDistractor(line))
    builder.addDistractor(line, meaning);
  else if (!phrase.isEmpty() && builder.roomForItem(line))
    builder.addItem(line, {phrase, meaning, {}, {}});
}

void GiftReader::reportStrayBraces(const Block &block, ProblemList &report, qsizetype from, qsizetype to,
                                   QStringView braces) {
  const QStringView text = QStringView(block.text).left(to);
  for (QChar brace : braces) {
    const qsizetype at = findUnescaped(text, QStringView(&brace, 1), from);
    if (at >= 0)
      report.add(block.lineAt(at),
                 u"Скобата „%1“ на този ред е излишна: ако е част от текста, пишете "
                 "„\\%1“."_s.arg(brace));
  }
}

// A comment "// Предаване: папка" names the hand-in folder of every
// question in the file, and "// Оценки: 50 63 75 88" and the like the
// exam's settings; a learning platform passes comments over.
void GiftReader::readComment(QStringView comment, int line) {
  static const QRegularExpression keyed(u"^//\\s*([^:]{1,40}?)\\s*:\\s*(.*\\S)?\\s*$"_s);
  const QRegularExpressionMatch match = keyed.match(comment);
  if (!match.hasMatch()) return;
  const QString key = match.captured(1).toCaseFolded().simplified();
  const QString value = match.captured(2).left(QuizFileLimits::kMaxCellChars);
  if ((key == u"предаване"_s || key == u"hand-in"_s) && !value.isEmpty()) {
    m_handInFolder = value;
    m_handInLine = line;
  } else if (QuizSettingsReader::isKey(key)) {
    m_settings.read(key, value, line, m_problems);
  }
}

QuizFile GiftReader::result(const QString &fallbackTitle) {
  if (m_questions.isEmpty() && m_problems.isEmpty())
    m_problems.add(0,
                   u"Във файла няма въпрос за съпоставяне: напишете поне един, с двойки „=израз -> "
                   "значение“ в „{ }“."_s);
  if (!m_problems.isEmpty()) {
    // The file is to be mended anyway: the questions passed over are named
    // among its problems, in the order of the lines.
    m_problems.add(m_notes);
    return {{}, m_problems.sorted(), {}, {}};
  }
  QStringList titles;
  QStringList texts;
  for (const Question &question : std::as_const(m_questions)) {
    titles << question.name;
    texts << question.text;
  }
  QuizFile file{{}, {}, questionNames(titles, texts, fallbackTitle), m_notes.sorted()};
  for (qsizetype i = 0; i < m_questions.size(); ++i) {
    file.quizzes.append(m_questions.at(i).content);
    file.quizzes.last().title = file.names.at(i);
    file.quizzes.last().handInFolder = m_handInFolder;
    file.quizzes.last().handInLine = m_handInLine;
    file.quizzes.last().settings = m_settings.settings();
  }
  return file;
}
