// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/sheets/sheet_choice.h"

#include <QRegularExpression>
#include <QStringList>

#include "core/readers/text/table_layout.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// How many sheets passed over a note names; the rest it counts.
constexpr qsizetype kMaxNamed = 5;

}  // namespace

bool SheetChoice::offer(Sheet sheet, bool hidden) {
  if (sheet.fault != Sheet::Fault::None && sheet.fault != Sheet::Fault::Empty &&
      sheet.fault != Sheet::Fault::Overfull) {
    m_chosen = std::move(sheet);
    return true;
  }
  if (sheet.fault == Sheet::Fault::Empty) return false;
  if (!hidden && sheet.fault == Sheet::Fault::None && TableLayout(sheet.rows).holdsQuiz()) {
    m_chosen = withNote(std::move(sheet), m_passed.size());
    return true;
  }
  if (hidden && !m_firstHidden) {
    m_firstHidden = sheet;
    m_firstHiddenPassed = m_passed.size();
  } else if (!hidden && !m_firstVisible) {
    m_firstVisible = sheet;
    m_firstVisiblePassed = m_passed.size();
  }
  m_passed.append({sheet.name, hidden});
  return false;
}

Sheet SheetChoice::chosen() const {
  if (m_chosen) return *m_chosen;
  if (m_firstVisible) return withNote(*m_firstVisible, m_firstVisiblePassed);
  if (m_firstHidden) return withNote(*m_firstHidden, m_firstHiddenPassed);
  return {Sheet::Fault::Empty, {}};
}

// The note names the sheets with cells before the one read: a teacher who
// sees an old or a notes sheet passed over knows where the quiz came from.
Sheet SheetChoice::withNote(Sheet sheet, qsizetype passed) const {
  if (passed == 0 || sheet.fault != Sheet::Fault::None) return sheet;
  QStringList names;
  for (qsizetype i = 0; i < std::min(passed, kMaxNamed); ++i)
    names << u"„%1“ (%2)"_s.arg(m_passed.at(i).name, m_passed.at(i).hidden ? u"скрит"_s : u"без тест"_s);
  if (passed > kMaxNamed) names << u"и още %1"_s.arg(passed - kMaxNamed);
  sheet.notes.prepend({0, u"Тестът е прочетен от листа „%1“; листовете преди него са пропуснати: %2."_s.arg(
                              sheet.name, names.join(u", "_s))});
  return sheet;
}

QString SheetChoice::givenName(const Sheet &sheet) {
  static const QRegularExpression newSheet(
      u"^(sheet|лист|list|feuille|tabelle|hoja|foglio|blad|arkusz|planilha|folha|munka|taulukko|ark|sayfa|foaie|"
      "φύλλο|hárok|table|таблица)\\s*\\d*$"_s,
      QRegularExpression::CaseInsensitiveOption);
  const QString name = sheet.name.trimmed();
  return newSheet.match(name).hasMatch() ? QString() : name;
}
