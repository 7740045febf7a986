#include "core/readers/gift_reader.h"

#include <algorithm>

#include "core/readers/content_builder.h"
#include "core/readers/gift_text.h"
#include "core/vocabulary/limits.h"
#include "core/vocabulary/problem_list.h"
#include "core/readers/quiz_text.h"
#include "core/readers/text_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kFormatMarkers = {u"[html]"_s, u"[moodle]"_s, u"[plain]"_s, u"[markdown]"_s};

qsizetype skipBlanks(QStringView text, qsizetype pos) {
  while (pos < text.size() && text.at(pos).isSpace())
    ++pos;
  return pos;
}

// Passes over a format marker at `pos`, if there is one, and tells whether
// it makes the text HTML; `html` stays as it is without a marker.
qsizetype skipFormatMarker(QStringView text, qsizetype pos, bool &html) {
  for (const QString &marker : kFormatMarkers) {
    if (text.mid(pos).startsWith(marker, Qt::CaseInsensitive)) {
      html = marker == u"[html]"_s;
      return pos + marker.size();
    }
  }
  return pos;
}

// GIFT text as the learner sees it: escapes resolved, and HTML made plain.
QString shownText(QStringView raw, bool html) {
  const QString text = unescapeGift(raw);
  return html ? plainTextFromHtml(text) : text;
}

// A phrase or meaning as the learner sees it: on one line (a line break in
// the file is a blank; only \n breaks the line).
QString pairText(QStringView raw, bool html) { return shownText(raw.toString().replace(u'\n', u' '), html).trimmed(); }

// Names for the quizzes, distinct so that the learner can tell them apart:
// a question's own name, else the file's base name, numbered when the file
// has several questions; a name that comes again gets " (2)", " (3)"...
QStringList distinctNames(const QStringList &names, const QString &fallbackTitle) {
  QStringList distinct;
  for (qsizetype i = 0; i < names.size(); ++i) {
    QString name = names.at(i);
    if (name.isEmpty())
      name = names.size() == 1 ? fallbackTitle : u"%1 (въпрос %2)"_s.arg(fallbackTitle, QString::number(i + 1));
    QString candidate = name;
    for (int copy = 2; distinct.contains(candidate); ++copy)
      candidate = u"%1 (%2)"_s.arg(name, QString::number(copy));
    distinct.append(candidate);
  }
  return distinct;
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

QuizFile GiftReader::read(const QByteArray &bytes, const QString &fallbackTitle) {
  ProblemList problems;
  const std::optional<QString> text = decodeQuizText(bytes, problems);
  if (!text)
    return {{}, problems.sorted(), {}};
  GiftReader reader(problems);
  reader.readBlocks(*text);
  return reader.result(fallbackTitle);
}

void GiftReader::readBlocks(const QString &text) {
  Block block;
  int line = 1;
  for (qsizetype pos = 0; pos <= text.size() && !m_tooManyQuestions && !m_problems.isFull(); ++line) {
    const qsizetype lineEnd = text.indexOf(u'\n', pos);
    const qsizetype end = lineEnd < 0 ? text.size() : lineEnd;
    const QStringView lineText = QStringView(text).mid(pos, end - pos);
    const QStringView trimmed = lineText.trimmed();
    if (trimmed.isEmpty() && !block.text.isEmpty()) {
      readQuestion(block);
      block = {};
    } else if (!trimmed.isEmpty() && !trimmed.startsWith(u"//")) {
      block.append(line, lineText);
    }
    pos = end + 1;
  }
  if (!block.text.isEmpty() && !m_tooManyQuestions)
    readQuestion(block);
}

void GiftReader::readQuestion(const Block &block) {
  QString name;
  bool html = false;
  const qsizetype pos = readHeading(block, name, html);
  const qsizetype open = pos < 0 ? -1 : findUnescaped(block.text, u"{", pos);
  if (open < 0)
    return;  // a category, a name not closed, or a description without answers
  const qsizetype close = findUnescaped(block.text, u"}", open + 1);
  if (close < 0) {
    m_problems.add(block.lineAt(open), u"Скобата „{“ на този ред не се затваря: затворете отговорите със „}“ "
                                       "преди следващия празен ред."_s);
    return;
  }
  reportStrayBraces(block, pos, open, u"}");
  reportStrayBraces(block, close + 1, block.text.size(), u"{}");
  if (!isMatching(block, open, close) || !hasRoomForQuestion(block))
    return;
  const int firstLine = block.lineNumbers.first();
  checkField(m_problems, firstLine, Field::QuestionName, name);
  ContentBuilder builder(m_problems);
  readInstructions(block, pos, open, close, html, builder);
  readPairs(block, open, close, html, builder);
  m_questions.append({name, builder.finish(firstLine)});
}

qsizetype GiftReader::readHeading(const Block &block, QString &name, bool &html) {
  const QStringView text = block.text;
  qsizetype pos = skipBlanks(text, 0);
  if (text.mid(pos).startsWith(u"$CATEGORY:"))
    return -1;
  if (text.mid(pos).startsWith(u"::")) {
    const qsizetype end = findUnescaped(text, u"::", pos + 2);
    if (end < 0) {
      m_problems.add(block.lineAt(pos), u"Името на въпроса, започнато с „::“, не завършва с „::“: допишете „::“ "
                                        "след името."_s);
      return -1;
    }
    name = unescapeGift(text.mid(pos + 2, end - pos - 2)).trimmed();
    pos = skipBlanks(text, end + 2);
  }
  return skipFormatMarker(text, pos, html);
}

bool GiftReader::hasRoomForQuestion(const Block &block) {
  if (m_questions.size() < QuizFileLimits::kMaxQuestions)
    return true;
  m_problems.add(block.lineNumbers.first(), u"Въпросите за съпоставяне стават повече от %1 от този ред нататък: "
                                            "разделете файла на няколко."_s.arg(
                                                QString::number(QuizFileLimits::kMaxQuestions)));
  m_tooManyQuestions = true;
  return false;
}

bool GiftReader::isMatching(const Block &block, qsizetype open, qsizetype close) const {
  // Essays have no answers, numeric questions begin with '#', multiple
  // choice has '~'; true or false and short answers have no "->".
  const QStringView answers = QStringView(block.text).mid(open + 1, close - open - 1).trimmed();
  return !answers.isEmpty() && !answers.startsWith(u'#') && findUnescaped(answers, u"~") < 0 &&
         findUnescaped(answers, u"->") >= 0;
}

void GiftReader::readInstructions(const Block &block, qsizetype from, qsizetype open, qsizetype close, bool html,
                                  ContentBuilder &builder) {
  const QStringView text = block.text;
  QString raw = text.mid(from, open - from).trimmed().toString();
  const QStringView after = text.mid(close + 1).trimmed();
  if (!after.isEmpty())
    raw += u' ' + after.toString();
  QStringList lines = shownText(raw, html).split(u'\n');
  // HTML flows its lines together: the lengths are those of the lines the
  // learner sees, reported on the line where the question text begins.
  checkFileLines(block, from, open, Field::QuestionText, html, !html);
  checkFileLines(block, close + 1, text.size(), Field::QuestionText, html, !html);
  for (QString &line : lines) {
    line = line.trimmed();
    if (html)
      checkLength(m_problems, block.lineAt(from), Field::QuestionText, line);
  }
  while (!lines.isEmpty() && lines.first().isEmpty())
    lines.removeFirst();
  while (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();
  for (const QString &line : std::as_const(lines))
    builder.addInstructionLine(line);
}

// Checks the raw text from `from` to `to` one line of the file at a time,
// each line as the field shows it: control characters, and the lengths when
// `lengths`. So an escaped line break, a comment line left out of the block,
// or text after "}" never moves a problem off the line it stands on.
bool GiftReader::checkFileLines(const Block &block, qsizetype from, qsizetype to, Field field, bool html,
                                bool lengths) {
  bool passed = true;
  for (qsizetype start = from; start < to;) {
    const qsizetype lineEnd = block.text.indexOf(u'\n', start);
    const qsizetype end = lineEnd < 0 || lineEnd > to ? to : lineEnd;
    const int line = block.lineAt(start);
    const QString shown = shownText(QStringView(block.text).mid(start, end - start), html);
    // An escaped line break in text that may have several lines starts a
    // line the learner sees, not a line of the file.
    const QStringList parts = allowsLineBreaks(field) ? shown.split(u'\n') : QStringList{shown};
    for (const QString &part : parts) {
      passed = checkControlCharacters(m_problems, line, field, part) && passed;
      if (lengths)
        passed = checkLength(m_problems, line, field, part.trimmed()) && passed;
    }
    start = end + 1;
  }
  return passed;
}

void GiftReader::readPairs(const Block &block, qsizetype open, qsizetype close, bool html, ContentBuilder &builder) {
  const QStringView text = QStringView(block.text).left(close);
  qsizetype equals = findUnescaped(text, u"=", open + 1);
  const qsizetype preambleEnd = equals < 0 ? close : equals;
  const QStringView preamble = text.mid(open + 1, preambleEnd - open - 1).trimmed();
  if (!preamble.isEmpty())
    m_problems.add(block.lineAt(skipBlanks(text, open + 1)),
                   u"Текстът %1 в „{ }“ не е двойка: всяка двойка започва със „=“, например „=израз -> "
                   "значение“."_s.arg(quoted(preamble.toString())));
  while (equals >= 0 && !builder.limitPassed() && !m_problems.isFull()) {
    const qsizetype next = findUnescaped(text, u"=", equals + 1);
    readPair(block, equals, next < 0 ? close : next, html, builder);
    equals = next;
  }
}

void GiftReader::readPair(const Block &block, qsizetype equals, qsizetype end, bool html, ContentBuilder &builder) {
  QStringView answer = QStringView(block.text).mid(equals + 1, end - equals - 1);
  const qsizetype feedback = findUnescaped(answer, u"#");
  if (feedback >= 0)
    answer = answer.left(feedback);
  const int line = block.lineAt(equals);
  const qsizetype arrow = findUnescaped(answer, u"->");
  if (arrow < 0) {
    m_problems.add(line, u"Отговорът %1 няма „->“: във въпрос за съпоставяне всеки отговор е „=израз -> "
                         "значение“."_s.arg(quoted(u'=' + answer.trimmed().toString())));
    return;
  }
  // Moodle marks a phrase whose format differs from the question's.
  const QStringView left = answer.left(arrow);
  bool phraseHtml = html;
  const qsizetype phraseStart = skipFormatMarker(left, skipBlanks(left, 0), phraseHtml);
  const QString phrase = pairText(left.mid(phraseStart), phraseHtml);
  const QString meaning = pairText(answer.mid(arrow + 2), html);
  const qsizetype answerStart = equals + 1;
  const qsizetype meaningStart = answerStart + arrow + 2;
  const bool phraseOk = checkFileLines(block, answerStart + phraseStart, answerStart + arrow, Field::Phrase,
                                       phraseHtml, false) &&
                        checkLength(m_problems, line, Field::Phrase, phrase);
  const bool meaningOk = checkFileLines(block, meaningStart, answerStart + answer.size(), Field::Meaning, html,
                                        false) &&
                         checkLength(m_problems, line, Field::Meaning, meaning);
  if (!phraseOk || !meaningOk)
    return;
  if (meaning.isEmpty() && phrase.isEmpty())
    m_problems.add(line, u"Празна двойка „= ->“: махнете я или напишете израз и значение."_s);
  else if (meaning.isEmpty())
    m_problems.add(line, u"Изразът %1 няма значение: напишете го след „->“."_s.arg(quoted(phrase)));
  else if (phrase.isEmpty() && builder.roomForDistractor(line))
    builder.addDistractor(line, meaning);
  else if (!phrase.isEmpty() && builder.roomForItem(line))
    builder.addItem(line, {phrase, meaning, {}, {}});
}

void GiftReader::reportStrayBraces(const Block &block, qsizetype from, qsizetype to, QStringView braces) {
  const QStringView text = QStringView(block.text).left(to);
  for (QChar brace : braces) {
    const qsizetype at = findUnescaped(text, QStringView(&brace, 1), from);
    if (at >= 0)
      m_problems.add(block.lineAt(at), u"Скобата „%1“ на този ред е излишна: ако е част от текста, пишете "
                                       "„\\%1“."_s.arg(brace));
  }
}

QuizFile GiftReader::result(const QString &fallbackTitle) {
  if (m_questions.isEmpty() && m_problems.isEmpty())
    m_problems.add(0, u"Във файла няма въпрос за съпоставяне: напишете поне един, с двойки „=израз -> "
                      "значение“ в „{ }“."_s);
  if (!m_problems.isEmpty())
    return {{}, m_problems.sorted(), {}};
  QStringList names;
  for (const Question &question : std::as_const(m_questions))
    names.append(question.name);
  names = distinctNames(names, fallbackTitle);
  QuizFile file{{}, {}, names};
  for (qsizetype i = 0; i < m_questions.size(); ++i) {
    file.quizzes.append(m_questions.at(i).content);
    file.quizzes.last().title = names.at(i);
  }
  return file;
}
