// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/text/table_reader.h"

#include <algorithm>

#include "core/readers/pictures/picture_check.h"
#include "core/readers/problem_list.h"
#include "core/readers/text/quiz_text.h"
#include "core/readers/text/read_cancellation.h"
#include "core/readers/text/table_layout.h"
#include "core/readers/text/table_rows.h"
#include "core/readers/text/table_words.h"
#include "core/readers/text/text_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The cells an item row holds, in reading order. The values 0 to 3 index TableRow::cells.
// ExplanationColumn is 2, so a cellCount above it means a filled explanation or picture cell.
enum Column { PhraseColumn, MeaningColumn, ExplanationColumn, PictureColumn };

const TableCell &cellAt(const TableRow &row, qsizetype column) {
  static const TableCell empty{{}, 0};
  return column < row.cells.size() ? row.cells.at(column) : empty;
}

// Only the exact Израз/Значение pair counts here. readRow passes such a row over wherever it
// stands, so a table may repeat its heading.
bool isHeading(const TableRow &row) {
  return TableWords::isHeading(cellAt(row, PhraseColumn), cellAt(row, MeaningColumn));
}

// Splits an explanation cell at line feeds, trims each piece and drops blank ones. For example, "
// a \n\n b" gives "a" and "b".
QStringList linesOf(const QString &text) {
  QStringList lines;
  for (const QString &line : text.split(u'\n')) {
    if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
  }
  return lines;
}

// Whether no row has a second cell: the cells are separated by something
// the program does not read as a separator.
bool holdsOneCellARow(const QString &text, QChar separator) {
  // This trial pass reports into a list that is thrown away, so its quote problems are not
  // counted. read parses the text again with the real list and reports them then.
  ProblemList ignored;
  TableRows rows(text, ignored, separator);
  TableRow row;
  // cellCount stops at the last filled cell, so trailing empty cells never make a second cell. A
  // text with no rows at all also counts as one cell a row.
  while (rows.next(row))
    if (row.cellCount > 1) return false;
  return true;
}

// Names each separator, TAB by name and the others in quotes, and joins them as "A, B или C". For
// the candidates TAB, ';' and ',' this gives "TAB, „;“ или „,“".
QString oneCellMessage(QStringView separators) {
  QStringList names;
  for (QChar separator : separators) names << (separator == u'\t' ? u"TAB"_s : u"„"_s + separator + u'“');
  const QString listed =
      names.size() == 1 ? names.first() : names.mid(0, names.size() - 1).join(u", "_s) + u" или "_s + names.last();
  return u"Всеки ред на таблицата е една клетка: разделяйте клетките с %1 (изберете го като разделител, "
         "когато записвате таблицата като текст)."_s.arg(listed);
}

}  // namespace

// The text is decoded, one separator is chosen for the whole file, and one-cell texts are turned
// away before any row is read. On a decode failure the result holds only the problems.
QuizFile TableReader::read(const QByteArray &bytes, const QString &folder, QStringView separators,
                           const UntitledQuiz &untitled) {
  ProblemList problems;
  const std::optional<QString> text = decodeQuizText(bytes, problems);
  if (!text) return {{}, problems.sorted(), {}};
  const QChar separator = TableRows::separatorOf(*text, separators);
  if (holdsOneCellARow(*text, separator)) {
    problems.add(0, oneCellMessage(separators));
    return {{}, problems.sorted(), {}};
  }
  TableRows rows(*text, problems, separator);
  // FollowTheFile: line breaks inside a quoted cell move a problem's line on, as they do in the
  // file.
  TableReader reader(folder, problems, TextLines::FollowTheFile, untitled);
  return reader.resultOf(reader.readRows([&rows](TableRow &row) { return rows.next(row); }));
}

// A sheet's rows go through TableLayout. It skips the rows it passes over and aligns the others.
// OnOneRow keeps every problem of a cell on that cell's row.
QuizFile TableReader::readSheet(const QList<TableRow> &rows, const QString &folder, const UntitledQuiz &untitled,
                                const QList<Problem> &notes) {
  ProblemList problems;
  qsizetype index = 0;
  TableReader reader(folder, problems, TextLines::OnOneRow, untitled, notes);
  const TableLayout layout(rows);
  // Each heading passed over becomes a note at its row. addNote keeps these notes in line order
  // among the sheet's own notes.
  for (const TableCell &heading : layout.headingsPassedOver())
    reader.addNote(heading.line,
                   u"Текстът %1 над таблицата не е част от теста и е прескочен."_s.arg(quoted(heading.text)));
  // `index` walks the sheet's rows and skips those the layout passes over. aligned gets the row's
  // index rather than its line, since two rows may share a line.
  const Content content = reader.readRows([&rows, &index, &layout](TableRow &row) {
    while (index < rows.size() && layout.isPassedOver(index)) ++index;
    if (index == rows.size()) return false;
    row = layout.aligned(rows.at(index), index);
    ++index;
    return true;
  });
  return reader.resultOf(content);
}

// Notes never make a file unusable: beside problems they are among them.
QuizFile TableReader::resultOf(const Content &content) {
  // With no problems, the content, its title and the notes go out. Otherwise the notes join the
  // problems, and the content and title are dropped. The emptiness test comes before the notes are
  // added, so notes alone never fail a file.
  if (m_problems.isEmpty()) return {{content}, {}, {content.title}, m_notes};
  for (const Problem &note : m_notes) m_problems.add(note.line, note.message);
  return {{}, m_problems.sorted(), {}};
}

// Only the first row is looked at, with its separator picked among TAB, semicolon and comma. A
// text with no row gives false.
bool TableReader::opensAsTable(const QString &text) {
  ProblemList ignored;
  const QChar separator = TableRows::separatorOf(text, u"\t;,");
  TableRows rows(text, ignored, separator);
  TableRow row;
  if (!rows.next(row)) return false;
  return TableWords::isKey(cellAt(row, 0)) || isHeading(row);
}

TableReader::TableReader(const QString &folder, ProblemList &problems, TextLines lines, const UntitledQuiz &untitled,
                         const QList<Problem> &notes)
    : m_folder(folder),
      m_problems(problems),
      m_lines(lines),
      m_builder(problems),
      m_untitled(untitled),
      m_notes(notes) {}

// Reading stops at the builder's limit, at a full problem list, at a cancel request, or when
// `next` has no more rows. `next` is tested last, so no row is taken once a limit is passed. A
// missing title is handled only after all rows, since the title row may stand anywhere.
Content TableReader::readRows(const std::function<bool(TableRow &)> &next) {
  TableRow row;
  while (!m_builder.limitPassed() && !m_problems.isFull() && !ReadCancellation::requested() && next(row)) readRow(row);
  // m_titleLine is set by the first title row even when its text is empty or faulty. So the quiz
  // falls back to the sheet's or the file's name only when no title row was met.
  if (m_titleLine == 0) readUntitled();
  return m_builder.finish(0);
}

// A file's name may be anything, "Нов текстов документ" too: the note
// tells the teacher where the title came from.
void TableReader::readUntitled() {
  const bool byFile = m_untitled.sheetName.isEmpty();
  const QString &title = byFile ? m_untitled.fileName : m_untitled.sheetName;
  if (title.isEmpty()) {
    m_problems.add(0,
                   u"Липсва заглавие: добавете ред с „Заглавие“ в първата клетка и името на теста във "
                   "втората."_s);
    return;
  }
  if (!checkField(m_problems, 0, Field::Title, title, m_lines)) return;
  m_builder.setTitle(title);
  if (byFile) addNote(0, u"Няма ред „Заглавие“: за заглавие на теста е взето името на файла %1."_s.arg(quoted(title)));
}

void TableReader::addNote(int line, const QString &message) {
  const auto after =
      std::find_if(m_notes.cbegin(), m_notes.cend(), [line](const Problem &note) { return note.line > line; });
  m_notes.insert(after, {line, message});
}

// cellCount may exceed kMaxCells even though `cells` holds at most that many. Such a row is
// reported and read no further.
void TableReader::readRow(const TableRow &row) {
  if (row.cellCount > TableRows::kMaxCells) {
    m_problems.add(row.line,
                   u"Редът има %1 клетки, а може да има най-много %2 (израз, значение, обяснение, "
                   "картинка): махнете излишните клетки или слейте текста им."_s.arg(
                       QString::number(row.cellCount), QString::number(TableRows::kMaxCells)));
    return;
  }
  const TableCell &first = cellAt(row, 0);
  // The keys are tested before the heading. A setting's word is a key only before the first item:
  // after it, the row falls through to readItem and its word becomes a phrase.
  if (TableWords::isTitle(first))
    readTitle(row);
  else if (TableWords::isInstruction(first))
    readInstruction(row);
  else if (TableWords::isHandIn(first))
    readHandIn(row);
  else if (TableWords::isSetting(first) && !m_itemsBegun)
    readSetting(row);
  else if (!isHeading(row))
    readItem(row);
}

// A second title row is reported and ignored, and the first one's line is kept.
void TableReader::readTitle(const TableRow &row) {
  if (m_titleLine != 0) {
    m_problems.add(row.line,
                   u"Второ заглавие: тестът вече има заглавие на ред %1. Оставете само един ред "
                   "„Заглавие“."_s.arg(QString::number(m_titleLine)));
    return;
  }
  m_titleLine = row.line;
  const TableCell &title = cellAt(row, 1);
  if (title.text.isEmpty())
    m_problems.add(row.line, u"Заглавието е празно: напишете името на теста във втората клетка на реда."_s);
  else if (checkField(m_problems, title.line, Field::Title, title.text, m_lines))
    m_builder.setTitle(title.text);
}

// The folder results are handed in to, as the teacher wrote it; the file's
// reader makes it absolute.
void TableReader::readHandIn(const TableRow &row) {
  // The folder is held to the title's rules and goes to the builder with the row's line.
  const TableCell &folder = cellAt(row, 1);
  if (folder.text.isEmpty())
    m_problems.add(row.line,
                   u"Папката за предаване е празна: напишете във втората клетка къде учениците "
                   "предават резултатите, например „Резултати 7б“."_s);
  else if (checkField(m_problems, folder.line, Field::Title, folder.text))
    m_builder.setHandInFolder(folder.text, row.line);
}

// m_settings gathers the settings across rows. After each accepted row the whole set is handed to
// the builder again, so the builder always holds the latest values.
void TableReader::readSetting(const TableRow &row) {
  if (m_settings.read(TableWords::keyWord(cellAt(row, 0)), cellAt(row, 1).text, row.line, m_problems))
    m_builder.setSettings(m_settings.settings());
}

// Each line of the cell becomes one instruction line, trimmed. A blank line inside the cell is
// passed on as an empty line.
void TableReader::readInstruction(const TableRow &row) {
  const TableCell &instruction = cellAt(row, 1);
  if (!checkField(m_problems, instruction.line, Field::Instruction, instruction.text, m_lines)) return;
  for (const QString &line : instruction.text.split(u'\n')) m_builder.addInstructionLine(line.trimmed());
}

// All four cells are checked first, so every faulty cell of a row is reported even when the row is
// then dropped. The explanation's result is not needed to go on, since its problem is already in
// the list.
void TableReader::readItem(const TableRow &row) {
  const TableCell &phrase = cellAt(row, PhraseColumn);
  const TableCell &meaning = cellAt(row, MeaningColumn);
  const TableCell &explanation = cellAt(row, ExplanationColumn);
  const TableCell &picture = cellAt(row, PictureColumn);
  const bool phraseOk = checkField(m_problems, phrase.line, Field::Phrase, phrase.text, m_lines);
  const bool meaningOk = checkField(m_problems, meaning.line, Field::Meaning, meaning.text, m_lines);
  checkField(m_problems, explanation.line, Field::Explanation, explanation.text, m_lines);
  const bool pictureOk = checkField(m_problems, picture.line, Field::Picture, picture.text, m_lines);
  if (!phraseOk || !meaningOk || !hasPhraseAndMeaning(row)) return;
  // The settings stand at the table's head: below its first item, a
  // key's word is a phrase like any other.
  m_itemsBegun = true;
  // A row with a meaning but no phrase is a distractor. hasPhraseAndMeaning has already refused
  // such a row when it has an explanation or picture.
  if (phrase.text.isEmpty()) {
    if (m_builder.roomForDistractor(row.line)) m_builder.addDistractor(row.line, meaning.text);
    return;
  }
  if (!m_builder.roomForItem(row.line)) return;
  // A picture name that failed its check is not looked up on disk, and the item gets no picture.
  const QString picturePath = pictureOk ? pictureOf(picture) : QString();
  m_builder.addItem(row.line, {phrase.text, meaning.text, linesOf(explanation.text), picturePath});
}

// Sorts the row by which of its first cells are filled. For example, ["", "ябълка"] has a
// cellCount of 2 and passes as a distractor. ["", "ябълка", "плод"] has a cellCount of 3 and is
// refused.
bool TableReader::hasPhraseAndMeaning(const TableRow &row) {
  const QString &phrase = cellAt(row, PhraseColumn).text;
  const QString &meaning = cellAt(row, MeaningColumn).text;
  const bool hasMore = row.cellCount > ExplanationColumn;
  if (!phrase.isEmpty() && meaning.isEmpty()) {
    m_problems.add(row.line,
                   u"Изразът %1 няма значение: напишете значението във втората клетка на реда."_s.arg(quoted(phrase)));
    return false;
  }
  if (phrase.isEmpty() && meaning.isEmpty()) {
    m_problems.add(row.line,
                   u"Редът има обяснение или картинка, но няма израз и значение: напишете ги в "
                   "първите две клетки."_s);
    return false;
  }
  if (phrase.isEmpty() && hasMore) {
    m_problems.add(row.line,
                   u"Значението %1 няма израз, а има обяснение или картинка: напишете израза в първата "
                   "клетка или, ако значението е подвеждащо, махнете обяснението и картинката."_s.arg(quoted(meaning)));
    return false;
  }
  return true;
}

// The check of each name is cached by the cell's text. Its problem is still reported on every cell
// that names that picture, at that cell's line. An empty cell means no picture and no check.
QString TableReader::pictureOf(const TableCell &cell) {
  if (cell.text.isEmpty()) return {};
  // A picture named on many rows is looked at once: each look asks the
  // file system several times.
  auto checked = m_pictureChecks.constFind(cell.text);
  if (checked == m_pictureChecks.cend()) checked = m_pictureChecks.insert(cell.text, checkPicture(m_folder, cell.text));
  const PictureCheck &check = *checked;
  if (!check.problem.isEmpty()) m_problems.add(cell.line, check.problem);
  return check.path;
}
