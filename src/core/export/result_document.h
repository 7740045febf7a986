// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/sheet/answer_sheet.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// The learner's result on paper: the quiz's title, the learner's name, the
// date, the grade, a note when the hint was used, and a row per item with
// its phrase, the meaning paired with it, ДА or НЕ and the right meaning;
// every page below the first repeats the column headings, and every page
// ends with the learner, the quiz and "стр. N от M".
// The same pages go into a PDF file and to a printer; the file carries
// the whole answer sheet in its metadata as well.
class ResultDocument {
 public:
  explicit ResultDocument(AnswerSheet sheet);

  // "<title> – <name> – <date>.pdf", with no character a file name may not
  // hold, and no more bytes than a file name may: a long title is cut.
  // A `tag` stands after the date, " – <tag>".
  QString fileName(const QString &tag = {}) const;
  const AnswerSheet &sheet() const { return m_sheet; }

  // The pages as a PDF file, its document information and metadata filled.
  QByteArray pdf() const;
  void print(QPrinter &printer) const;

 private:
  void paint(QPagedPaintDevice &device) const;

  AnswerSheet m_sheet;
};
