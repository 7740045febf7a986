// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/text/text_rules.h"

#include "core/model/counted_noun.h"
#include "core/model/limits.h"
#include "core/readers/problem_list.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// `subject` opens a message and `inside` follows "В". `multiline` lets a line feed stand in the
// field.
struct FieldNames {
  QString subject;  // "Изразът има ..."
  QString inside;   // "В израза има ..."
  bool multiline;
};

FieldNames namesOf(Field field) {
  switch (field) {
    case Field::Title:
      return {u"Заглавието"_s, u"заглавието"_s, false};
    case Field::Instruction:
      return {u"Указанието"_s, u"указанието"_s, true};
    case Field::QuestionName:
      return {u"Името на въпроса"_s, u"името на въпроса"_s, false};
    case Field::QuestionText:
      return {u"Редът от текста на въпроса"_s, u"текста на въпроса"_s, true};
    case Field::Phrase:
      return {u"Изразът"_s, u"израза"_s, false};
    case Field::Meaning:
      return {u"Значението"_s, u"значението"_s, false};
    case Field::Explanation:
      return {u"Обяснението"_s, u"обяснението"_s, true};
    case Field::Picture:
      return {u"Името на картинката"_s, u"името на картинката"_s, false};
  }
  // Every value of Field returns above, so control never gets here.
  Q_UNREACHABLE();
}

// The line and paragraph separators break a line wherever Qt lays text
// out, as a line feed does.
bool isSeparator(QChar c) { return c.unicode() == 0x2028 || c.unicode() == 0x2029; }

// The Cc category covers TAB, CR and LF. The two Unicode separators are added because they also
// break lines.
bool isControl(QChar c) { return c.category() == QChar::Other_Control || isSeparator(c); }

QString describeControl(QChar c) {
  switch (c.unicode()) {
    case u'\n':
      return u"нов ред"_s;
    case 0x2028:
      return u"разделител на редове (U+2028)"_s;
    case 0x2029:
      return u"разделител на абзаци (U+2029)"_s;
    case u'\t':
      return u"знак за табулация (TAB)"_s;
    case u'\r':
      return u"знак за връщане в началото на реда (CR)"_s;
    default:
      // Other controls are named by their code in four-digit uppercase hex, so ESC gives "U+001B".
      return u"управляващ знак U+%1"_s.arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
  }
}

// A control character as a symbol of the Control Pictures block.
QChar visibleControl(QChar c) {
  if (isSeparator(c)) return QChar(0x2424);  // the symbol for a new line
  // The Control Pictures block maps U+0000 to U+001F one to one, so TAB (U+0009) shows as U+2409.
  // DEL gets its own symbol, and other controls show as U+FFFD.
  if (c.unicode() < 0x20) return QChar(0x2400 + c.unicode());
  if (c.unicode() == 0x7f) return QChar(0x2421);
  return QChar(0xfffd);
}

constexpr qsizetype kQuotedChars = 40;

}  // namespace

// Both checks run before the results are combined, so a text that has a control character and is
// also too long gets both problems.
bool checkField(ProblemList &problems, int line, Field field, const QString &text, TextLines lines) {
  const bool controlsPassed = checkControlCharacters(problems, line, field, text, lines);
  return checkLength(problems, line, field, text) && controlsPassed;
}

bool checkControlCharacters(ProblemList &problems, int line, Field field, const QString &text, TextLines lines) {
  const FieldNames names = namesOf(field);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (!isControl(c) || (c == u'\n' && names.multiline)) continue;
    const int lineOfChar = lines == TextLines::OnOneRow ? line : line + int(QStringView(text).left(i).count(u'\n'));
    problems.add(lineOfChar, u"В %1 %2 има %3: махнете го."_s.arg(names.inside, quoted(text), describeControl(c)));
    return false;
  }
  return true;
}

// The length is counted in characters rather than UTF-16 units, so a character outside the Basic
// Multilingual Plane counts once.
bool checkLength(ProblemList &problems, int line, Field field, const QString &text) {
  const qsizetype length = characterCount(text);
  if (length <= QuizFileLimits::kMaxCellChars) return true;
  problems.add(line, u"%1 %2 има %3, а може да има най-много %4 знака: съкратете го."_s.arg(
                         namesOf(field).subject, quoted(text), counted(length, u"знак"_s, u"знака"_s),
                         QString::number(QuizFileLimits::kMaxCellChars)));
  return false;
}

bool allowsLineBreaks(Field field) { return namesOf(field).multiline; }

// Cuts the text at 40 UTF-16 units and adds '…'. Control characters are shown as visible symbols,
// so the quote never breaks the message's line.
QString quoted(const QString &text) {
  QString shown = text.size() > kQuotedChars ? text.left(kQuotedChars) + u'…' : text;
  for (QChar &c : shown) {
    if (isControl(c)) c = visibleControl(c);
  }
  return u'„' + shown + u'“';
}

// Each low surrogate ends a pair that counts as one character. So "a😀" has a size of 3 and counts
// 2.
qsizetype characterCount(const QString &text) {
  qsizetype lowSurrogates = 0;
  for (QChar c : text) lowSurrogates += c.isLowSurrogate() ? 1 : 0;
  return text.size() - lowSurrogates;
}
