// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/readers/office/package/sheet.h"
#include "core/readers/office/package/sheet_builder.h"

// Makes the sheet of a word processor's document (Word's .docx, Writer's
// .odt) from its paragraphs and tables as the document shows them, in their
// order. The quiz is the first table of phrases and meanings: one in which
// two rows or more have two filled cells or more, or a row opens with
// "Заглавие"; a table inside another counts after the one around it. Its
// rows are numbered as they stand in it, from 1, and kept as a sheet keeps
// them. When it has no title row of its own, the paragraphs outside tables
// before it give one: the first that is a heading or a title, or without
// one the first bold throughout, is the quiz's title (a school's name in
// bold often stands above a test's heading), and each one after it an
// instruction line, both lying on row 1.
class DocumentSheet {
 public:
  // A paragraph outside any table: a heading or a title, bold throughout,
  // or neither.
  void addParagraph(const QString &text, bool heading, bool bold);

  void startTable();
  // Starts the next row of the innermost table open.
  void startRow();
  // A cell of the row, at `column` (from 0), and the `repeat` - 1 cells
  // after it, all holding `text`. The columns a merged cell covers are left
  // empty, as a spreadsheet leaves them.
  void addCell(qint64 column, const QString &text, qint64 repeat = 1);
  // Ends the row, which stands `repeat` times.
  void endRow(qint64 repeat = 1);
  void endTable();

  bool isInTable() const { return !m_open.isEmpty(); }
  // Whether the quiz's table has been read whole: nothing after it counts.
  bool isDone() const { return m_open.isEmpty() && m_found.has_value(); }

  // The sheet of the quiz's table, or `fault` when there is one; Empty when
  // the document has no table of phrases and meanings.
  Sheet sheet(Sheet::Fault fault = Sheet::Fault::None) const;

 private:
  struct OpenTable {
    SheetBuilder builder;
    qint64 rows = 0;  // the rows started, repeated ones counted
    int order = 0;    // how many tables started before it
    qsizetype kept;   // the paragraphs kept before it
  };
  struct FoundTable {
    Sheet sheet;
    int order;
    qsizetype kept;
  };

  static bool holdsAQuiz(const SheetBuilder &builder);
  // The title and instruction rows the paragraphs give the table found.
  QList<TableRow> paragraphRows() const;

  QList<OpenTable> m_open;  // the innermost last
  std::optional<FoundTable> m_found;
  int m_tablesStarted = 0;
  struct Paragraph {
    QString text;
    bool heading;
  };
  // The first paragraph that is a heading or bold and those after it, up
  // to QuizFileLimits::kMaxSheetRows of them.
  QList<Paragraph> m_kept;
};
