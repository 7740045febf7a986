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

// Reads a quiz written as a table, one row a line, cells separated by one
// of `separators` (a spreadsheet saved as text), the one the file uses:
//   Заглавие     the quiz's title (exactly one such row)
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
  static QuizFile read(const QByteArray &bytes, const QString &folder, QStringView separators = u"\t");
  // Reads the rows of a spreadsheet's sheet, each named by its row number:
  // a problem anywhere in a cell lies on the cell's row. A sheet without a
  // title row takes `untitled` for its title, when given. The sheet's
  // `notes` join the quiz's, or its problems.
  static QuizFile readSheet(const QList<TableRow> &rows, const QString &folder, const QString &untitled = {},
                            const QList<Problem> &notes = {});
  // Whether the first line that is neither empty nor a comment is a row of
  // a table: one that opens with Заглавие, Указание or Предаване (or their
  // English words), or the heading Израз, Значение. A teacher may put any
  // of them first, and leave the title empty.
  static bool opensAsTable(const QString &text);

 private:
  TableReader(const QString &folder, ProblemList &problems, TextLines lines);

  // Reads the rows `next` gives until it gives none or a limit is passed.
  Content readRows(const std::function<bool(TableRow &)> &next);
  static QuizFile resultOf(const Content &content, ProblemList &problems, const QList<Problem> &notes = {});
  void readRow(const TableRow &row);
  void readTitle(const TableRow &row);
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
  QString m_untitled;  // the title of a quiz without a title row
  QHash<QString, PictureCheck> m_pictureChecks;  // by the name in the cell
};
