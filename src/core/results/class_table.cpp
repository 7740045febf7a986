// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/class_table.h"

#include <QDir>

#include "core/results/class_results.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ClassCell text(const QString &value) { return {ClassCell::Kind::Text, value}; }
ClassCell number(int value) { return {ClassCell::Kind::Number, value}; }
ClassCell percent(int value) { return {ClassCell::Kind::Percent, value}; }
ClassCell empty() { return text({}); }

QString markText(Mark mark) {
  switch (mark) {
    case Mark::Right: return u"ДА"_s;
    case Mark::Wrong: return u"НЕ"_s;
    case Mark::Unanswered: break;
  }
  return u"—"_s;
}

QList<ClassCell> learnerRow(const ClassRow &row) {
  const QuizResult &result = row.sheet.result;
  QList<ClassCell> cells{text(row.sheet.learner.name.simplified()),
                         text(row.sheet.learner.schoolClass.simplified()),
                         {ClassCell::Kind::DateTime, result.gradedAt.toLocalTime()},
                         text(row.attempts > 1 ? u"%1 от %2"_s.arg(row.attempt).arg(row.attempts) : QString()),
                         number(result.rightPairs),
                         number(result.items),
                         percent(result.percent),
                         text(result.hintUsed ? u"да"_s : u"не"_s)};
  for (Mark mark : row.marks) cells << text(markText(mark));
  cells << text(row.gradeNote);
  return cells;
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
  headings = QStringList{u"Ученик"_s, u"Клас"_s,   u"Дата"_s,    u"Опит"_s,
                         u"Верни"_s,  u"От"_s,     u"Процент"_s, u"Подсказка"_s}
             + results.phrases + QStringList{u"Бележка"_s};
  for (const ClassRow &row : results.rows) rows << learnerRow(row);
  QList<ClassCell> shares{text(u"Верни в класа"_s)};
  while (shares.size() < kFirstItemColumn) shares << empty();
  for (int share : results.rightShares()) shares << percent(share);
  shares << empty();
  rows << shares;
  setApartHeadings = QStringList{u"Файл"_s, u"Причина"_s};
  for (const SetApartFile &file : results.setApart)
    setApartRows << QStringList{QDir::toNativeSeparators(file.file), file.reason};
}
