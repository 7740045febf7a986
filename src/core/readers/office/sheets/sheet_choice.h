// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/readers/office/package/sheet.h"

// Picks the sheet that holds the quiz from a spreadsheet's sheets, offered
// in the order of their tabs: the first visible one that holds a quiz (see
// TableLayout::holdsQuiz); when none does, the first visible one with
// filled cells, so that its problems show; when every visible sheet is
// empty, the first hidden one with filled cells. A sheet that could not be
// read ends the choice with its fault. The sheet read notes the sheets
// with cells it was chosen over, by name.
class SheetChoice {
 public:
  // Offers the next sheet; true when the choice is made and no more are
  // needed.
  bool offer(Sheet sheet, bool hidden);
  // The sheet chosen, or an Empty one when no sheet has filled cells.
  Sheet chosen() const;

  // The name the teacher gave the sheet, which titles a quiz without a
  // title row; empty for a sheet named as its program names a new one
  // ("Sheet1", "Лист1").
  static QString givenName(const Sheet &sheet);

 private:
  struct Passed {
    QString name;
    bool hidden;
  };
  Sheet withNote(Sheet sheet, qsizetype passed) const;

  std::optional<Sheet> m_chosen;
  std::optional<Sheet> m_firstVisible, m_firstHidden;
  qsizetype m_firstVisiblePassed = 0, m_firstHiddenPassed = 0;  // the sheets offered before each
  QList<Passed> m_passed;  // the sheets with cells offered and not chosen, in order
};
