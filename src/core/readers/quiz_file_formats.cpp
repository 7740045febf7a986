// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/quiz_file_formats.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Each suffix becomes a glob, "csv" giving "*.csv".
QStringList patternsOf(const QStringList &suffixes) {
  QStringList patterns;
  for (const QString &suffix : suffixes) patterns << u"*."_s + suffix;
  return patterns;
}

// "a, b or c", in roff with each name in italics.
QString manPageNames(const QStringList &suffixes) {
  QStringList names;
  for (const QString &suffix : suffixes) names << u"\\fI*."_s + suffix + u"\\fP"_s;
  // The list must not be empty, which every format in all() keeps; {"ods", "xlsx"} gives
  // "\fI*.ods\fP or \fI*.xlsx\fP", and three suffixes give "a, b or c" with no comma before "or".
  const QString last = names.takeLast();
  return names.isEmpty() ? last : names.join(u", "_s) + u" or "_s + last;
}

// `text` broken into lines of at most 79 columns, each `indent` blanks in
// and the lines after the first two more, as a terminal shows --help.
QString wrapped(const QString &text, int indent) {
  constexpr qsizetype kWidth = 79;
  QString lines;
  QString line = QString(indent, u' ');
  for (const QString &word : text.split(u' ')) {
    // The test uses the trimmed line because it starts as indent blanks; a word goes to a new line
    // only when the current one already holds a word, so a word longer than 79 columns stays whole
    // on a line of its own.
    if (line.size() + 1 + word.size() > kWidth && !line.trimmed().isEmpty()) {
      lines += line + u'\n';
      // Continuation lines start two blanks further in, under the text after the item's first
      // word.
      line = QString(indent + 2, u' ');
    } else if (!line.trimmed().isEmpty()) {
      line += u' ';
    }
    line += word;
  }
  // The result always ends in a newline, which helpDescription drops from its last piece.
  return lines + line + u'\n';
}

}  // namespace

namespace QuizFileFormats {

const QList<QuizFileFormat> &all() {
  // Built once on the first call; its order is the order in which the help, the manual page and
  // the dialog list the kinds.
  static const QList<QuizFileFormat> formats = {
      {{u"ods"_s, u"xlsx"_s},
       u"a spreadsheet"_s,
       u"as LibreOffice Calc, Excel or Google Sheets saves it, one item a row of the first sheet that "
       "holds a test."_s,
       u"Електронни таблици"_s},
      {{u"odt"_s, u"docx"_s},
       u"a document"_s,
       u"as LibreOffice Writer, Word or Google Docs saves it, the test in its first table of phrases and "
       "meanings, its title a heading or bold paragraph above the table."_s,
       u"Документи"_s},
      {{u"zorva"_s, u"csv"_s, u"tsv"_s},
       u"a table saved as text"_s,
       u"cells separated by tabs, commas or semicolons, in UTF-8, UTF-16 or Windows-1251."_s,
       u"Таблици като текст"_s},
      {{u"gift"_s},
       u"a GIFT file"_s,
       u"matching questions in the GIFT format of Moodle's question bank; when the file holds several, "
       "the program first asks which one to run."_s,
       u"Въпроси GIFT"_s},
  };
  return formats;
}

QString textFileNote() { return u"A .txt file is read as a table when its rows are one, and as GIFT otherwise."_s; }

QStringList patterns() {
  QStringList all;
  for (const QuizFileFormat &format : QuizFileFormats::all()) all << patternsOf(format.suffixes);
  return all;
}

QString dialogFilter() {
  // The first filter gathers every suffix plus *.txt, which no kind lists, so a .txt file shows
  // only under it and under every file; ";;" is the separator Qt's file dialogs take between
  // filters.
  QStringList filters{u"Тестове (%1 *.txt)"_s.arg(patterns().join(u' '))};
  for (const QuizFileFormat &format : all())
    filters << u"%1 (%2)"_s.arg(format.filterName, patternsOf(format.suffixes).join(u' '));
  filters << u"Всички файлове (*)"_s;
  return filters.join(u";;"_s);
}

QString helpDescription() {
  QString text =
      u"Matching test: pair phrases with their meanings.\n"
      "Without FILE, runs the built-in test of 25 Bulgarian idioms; with FILE, the test\n"
      "in that file, which is one of:\n"_s;
  for (const QuizFileFormat &format : all())
    text += wrapped(u"%1 (.%2): %3"_s.arg(format.name, format.suffixes.join(u", ."_s), format.detail), 2);
  // chopped(1) removes the newline that wrapped puts after the last line.
  return (text + wrapped(textFileNote(), 0)).chopped(1);
}

QString manPageEntries() {
  QString roff;
  for (const QuizFileFormat &format : all())
    roff += u".TP\n%1, named %2\n%3\n"_s.arg(format.name, manPageNames(format.suffixes),
                                             QString(format.detail).replace(u'-', u"\\-"_s));
  return roff + u".PP\n"_s + QString(textFileNote()).replace(u'-', u"\\-"_s) + u'\n';
}

}  // namespace QuizFileFormats
