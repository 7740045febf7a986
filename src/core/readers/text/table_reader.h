// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "core/readers/pictures/picture_check.h"
#include "core/readers/text/content_builder.h"
#include "core/readers/text/quiz_file.h"
#include "core/readers/text/quiz_settings_reader.h"
#include "core/readers/text/text_rules.h"

class ProblemList;
struct TableRow;
struct TableCell;

// What a quiz without a title row is called: the name the teacher gave
// its sheet, or else its file's name without the ending, which a note
// then points out. With neither, a title row is asked for.
struct UntitledQuiz {
  QString fileName;
  QString sheetName = {};
};

// Reads a quiz written as a table, one row a line, cells separated by one
// of `separators` (a spreadsheet saved as text), the one the file uses:
//   Заглавие     the quiz's title (one such row at most; see UntitledQuiz)
//   Указание     a line of the instructions (any number, in order)
//   Предаване    the folder results are handed in to
//   Подредба, Обратна връзка, Подсказка, Опити, Време, Оценки
//                the exam's settings (see QuizSettingsReader)
//   Израз  Значение  Обяснение  Картинка   a heading, passed over
//   phrase  meaning  [explanation]  [picture]   an item
//   (empty)  meaning   a distractor
// The English words Title, Instructions, Phrase, Meaning, Explanation and
// Picture do as well; case does not matter and a colon may follow the
// word. An explanation's lines are the lines of its cell; a picture is
// named relative to `folder`, the quiz file's folder.
class TableReader {
 public:
  static QuizFile read(const QByteArray &bytes, const QString &folder, QStringView separators = u"\t",
                       const UntitledQuiz &untitled = {});
  // Reads the rows of a spreadsheet's sheet, each named by its row number:
  // a problem anywhere in a cell lies on the cell's row. The sheet's
  // `notes` join the quiz's, or its problems.
  static QuizFile readSheet(const QList<TableRow> &rows, const QString &folder, const UntitledQuiz &untitled = {},
                            const QList<Problem> &notes = {});
  // Whether the first line that is neither empty nor a comment is a row of
  // a table: one that opens with Заглавие, Указание or Предаване (or their
  // English words), or the heading Израз, Значение. A teacher may put any
  // of them first, and leave the title empty.
  static bool opensAsTable(const QString &text);

 private:
  TableReader(const QString &folder, ProblemList &problems, TextLines lines, const UntitledQuiz &untitled,
              const QList<Problem> &notes = {});

  // Reads the rows `next` gives until it gives none or a limit is passed.
  Content readRows(const std::function<bool(TableRow &)> &next);
  QuizFile resultOf(const Content &content);
  void readRow(const TableRow &row);
  void readTitle(const TableRow &row);
  // Titles a quiz that has no title row.
  void readUntitled();
  // Adds a note after those of its line and the lines before it.
  void addNote(int line, const QString &message);
  void readInstruction(const TableRow &row);
  void readHandIn(const TableRow &row);
  void readSetting(const TableRow &row);
  void readItem(const TableRow &row);
  // Whether the phrase and meaning make an item; reports the rows that
  // make neither an item nor a distractor.
  bool hasPhraseAndMeaning(const TableRow &row);
  QString pictureOf(const TableCell &cell);

  const QString m_folder;
  ProblemList &m_problems;
  const TextLines m_lines;  // where a cell's lines stand
  ContentBuilder m_builder;
  QuizSettingsReader m_settings;
  int m_titleLine = 0;
  bool m_itemsBegun = false;  // settings rows stand above the first item
  const UntitledQuiz m_untitled;
  QList<Problem> m_notes;                        // by line
  QHash<QString, PictureCheck> m_pictureChecks;  // by the name in the cell
};
