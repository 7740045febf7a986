// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/class_table.h"

#include <QDir>
#include <QLocale>
#include <algorithm>

#include "core/results/class_results.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Helpers that build typed cells; empty() is a text cell with no string, which every writer leaves
// blank.
ClassCell text(const QString &value) { return {ClassCell::Kind::Text, value}; }
ClassCell number(int value) { return {ClassCell::Kind::Number, value}; }
ClassCell percent(int value) { return {ClassCell::Kind::Percent, value}; }
ClassCell empty() { return text({}); }

// An unanswered item is shown as a dash.
QString markText(Mark mark) {
  switch (mark) {
    case Mark::Right: return u"ДА"_s;
    case Mark::Wrong: return u"НЕ"_s;
    case Mark::Unanswered: break;
  }
  return u"—"_s;
}

// The cells must follow the order of the headings the constructor builds, and the mark cell is
// added only with withMark, or every later column would shift by one.
QList<ClassCell> learnerRow(const ClassRow &row, bool withMark) {
  const QuizResult &result = row.sheet.result;
  QList<ClassCell> cells{text(row.sheet.learner.name.simplified()),
                         text(row.sheet.learner.schoolClass.simplified()),
                         {ClassCell::Kind::DateTime, result.gradedAt.toLocalTime()},
                         text(row.attempts > 1 ? u"%1 от %2"_s.arg(row.attempt).arg(row.attempts) : QString()),
                         number(result.rightPairs),
                         number(result.items),
                         percent(result.percent)};
  if (withMark) cells << text(result.markName());
  cells << text(result.hintUsed ? u"да"_s : u"не"_s);
  for (Mark mark : row.marks) cells << text(markText(mark));
  cells << text(row.gradeNote);
  return cells;
}

// The average of the marks of each learner's latest attempt, to two
// places, as a class register keeps it: "4,52".
QString averageMark(const ClassResults &results) {
  int sum = 0;
  int learners = 0;
  for (const ClassRow &row : results.rows) {
    // Only the latest attempt of each learner counts, and a zero mark (a quiz with no scale) is
    // skipped. For example, marks 5, 4 and 5 give 14 / 3, shown as "4,67".
    if (row.attempt != row.attempts || !row.sheet.result.mark) continue;
    sum += row.sheet.result.mark;
    ++learners;
  }
  // When no learner is counted, the cell is left blank rather than dividing by zero.
  return learners ? QLocale(QLocale::Bulgarian).toString(double(sum) / learners, 'f', 2) : QString();
}

}  // namespace

QString ClassCell::shown() const {
  switch (kind) {
    case Kind::Number: return QString::number(value.toInt());
    case Kind::Percent: return u"%1 %"_s.arg(value.toInt());
    case Kind::DateTime: return value.toDateTime().toString(u"dd.MM.yyyy HH:mm"_s);
    case Kind::Text: break;
  }
  return value.toString();
}

ClassTable::ClassTable(const ClassResults &results) : title(results.title) {
  // The mark column appears as soon as any row has a nonzero mark.
  hasMarks = std::any_of(results.rows.cbegin(), results.rows.cend(),
                         [](const ClassRow &row) { return row.sheet.result.mark != 0; });
  headings = QStringList{u"Ученик"_s, u"Клас"_s, u"Дата"_s, u"Опит"_s, u"Верни"_s, u"От"_s, u"Процент"_s};
  if (hasMarks) headings << u"Оценка"_s;
  headings << u"Подсказка"_s;
  // Seven fixed headings, plus "Оценка" when marks exist, plus "Подсказка", put the first item
  // column at 9 with marks and at 8 without.
  firstItemColumn = int(headings.size());
  headings += results.phrases + QStringList{u"Бележка"_s};
  for (const ClassRow &row : results.rows) rows << learnerRow(row, hasMarks);
  QList<ClassCell> shares{text(u"Верни в класа"_s)};
  while (shares.size() < firstItemColumn) shares << empty();
  // Two columns before the items is "Оценка", because "Подсказка" sits just before them; the class
  // average goes there.
  if (hasMarks) shares[firstItemColumn - 2] = text(averageMark(results));
  for (int share : results.rightShares()) shares << percent(share);
  // A blank cell under "Бележка" keeps the share row as wide as the headings.
  shares << empty();
  rows << shares;
  setApartHeadings = QStringList{u"Файл"_s, u"Причина"_s};
  for (const SetApartFile &file : results.setApart)
    setApartRows << QStringList{QDir::toNativeSeparators(file.file), file.reason};
}
