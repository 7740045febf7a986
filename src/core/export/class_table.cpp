// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/class_table.h"

#include <QDir>
#include <QLocale>
#include <algorithm>

#include "core/classwork/class_results.h"
#include "core/classwork/class_summary.h"
#include "core/classwork/item_analysis.h"
#include "core/classwork/quiz_statistics.h"
#include "core/classwork/statistics_bands.h"
#include "core/model/mark_scale.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The cell makers below set only a kind and a value, plus decimals or a tone where given;
// `shown()` and `fill()` later turn these into text and colour.
ClassCell text(const QString &value) { return {ClassCell::Kind::Text, value}; }
ClassCell number(int value) { return {ClassCell::Kind::Number, value}; }
ClassCell percent(int value) { return {ClassCell::Kind::Percent, value}; }
ClassCell decimal(double value, int decimals) { return {ClassCell::Kind::Number, value, decimals}; }
ClassCell empty() { return text({}); }

// The report's drawMark recognises a right or wrong answer by the exact text "ДА" or "НЕ", so
// these strings must stay in step with it. An unanswered item falls out of the switch to a plain
// "—" with no tone.
ClassCell markCell(Mark mark) {
  switch (mark) {
    case Mark::Right:
      return {ClassCell::Kind::Text, u"ДА"_s, 0, ClassCell::Tone::Right};
    case Mark::Wrong:
      return {ClassCell::Kind::Text, u"НЕ"_s, 0, ClassCell::Tone::Wrong};
    case Mark::Unanswered:
      break;
  }
  return text(u"—"_s);
}

// A figure of the test as a cell: a percent with a decimal, points or a
// coefficient as a number; empty when the class gives too little.
ClassCell figureCell(const QuizFigure &figure) {
  // A figure with no value, because the class gave too little, becomes an empty cell. Percent and
  // points show one decimal; a coefficient leaves the switch and gets two.
  if (!figure.value) return empty();
  switch (figure.unit) {
    case QuizFigure::Unit::Percent:
      return {ClassCell::Kind::Percent, *figure.value, 1};
    case QuizFigure::Unit::Points:
      return decimal(*figure.value, 1);
    case QuizFigure::Unit::Coefficient:
      break;
  }
  return decimal(*figure.value, 2);
}

// Which of the columns that depend on the class and the quiz stand.
struct Columns {
  bool number = false;
  bool id = false;
  bool mark = false;
};

// The cells must follow the headings the constructor builds, in the same order and under the same
// `Columns`: №, name, flags, ИД, class, date, attempt, right, of, percent, mark and word, hint,
// one cell per item, then the note. The flags sit right after the name, where the report reads
// them at `nameColumn + 1`.
QList<ClassCell> learnerRow(const ClassRow &row, Columns columns) {
  const QuizResult &result = row.sheet.result;
  const LearnerName &learner = row.sheet.learner;
  QList<ClassCell> cells;
  if (columns.number) cells << (learner.number ? number(learner.number) : empty());
  cells << text(learner.name.simplified()) << text(row.flags.join(u"; "_s));
  if (columns.id) cells << text(learner.id);
  cells << text(learner.schoolClass.simplified());
  // A row that was not handed in stops after the class, with the notice standing in the date
  // column; the constructor pads it with empty cells to the headings' width.
  if (!row.handedIn) {
    cells << text(ClassTable::kNothingHandedIn);
    return cells;  // the rest of the row stays empty
  }
  // The attempt reads as "2 от 3" only when the learner made several attempts, and is empty
  // otherwise.
  cells << ClassCell{ClassCell::Kind::DateTime, result.gradedAt.toLocalTime()}
        << text(row.attempts > 1 ? u"%1 от %2"_s.arg(row.attempt).arg(row.attempts) : QString())
        << number(result.rightPairs) << number(result.items) << percent(result.percent);
  if (columns.mark) {
    // A mark off the scale leaves the number empty, but its word is still added, so the row keeps
    // one cell per heading.
    cells << (MarkScale::isOnScale(result.mark) ? number(result.mark) : empty())
          << text(MarkScale::wordOf(result.mark));
  }
  cells << text(result.hintUsed ? u"да"_s : u"не"_s);
  for (Mark mark : row.marks) cells << markCell(mark);
  cells << text(row.gradeNote);
  return cells;
}

// There is one row per analysed item. The share, its reading and the discrimination reading stay
// empty when no learner answered the item.
CellTable analysisOf(const ClassResults &results) {
  CellTable table{{u"Израз"_s, u"Верни"_s, u"Трудност"_s, u"Разграничаване"_s, u"Какво значи"_s, u"Най-честа грешка"_s,
                   u"Избрали я"_s, u"Подсказки"_s, u"Разменян с"_s, u"Бележка"_s},
                  {}};
  for (const ItemFindings &item : ItemAnalysis::of(results))
    table.rows << QList<ClassCell>{
        text(item.phrase),
        item.learners ? percent(item.share) : empty(),
        text(item.learners ? StatisticsBands::ofFacility(item.share) : QString()),
        item.discrimination ? decimal(*item.discrimination, 2) : empty(),
        text(item.learners ? StatisticsBands::ofDiscrimination(item.discrimination) : QString()),
        text(item.commonestWrong),
        item.commonestWrongCount ? number(item.commonestWrongCount) : empty(),
        number(item.hints),
        text(item.swaps ? u"%1 (%2)"_s.arg(item.swappedWith).arg(item.swaps) : QString()),
        text(item.forReview() ? u"за преговор"_s : QString())};
  return table;
}

CellTable figuresOf(const ClassResults &results) {
  CellTable table{{u"Показател"_s, u"Стойност"_s, u"Какво значи"_s}, {}};
  for (const QuizFigure &figure : QuizStatistics::of(results).figures())
    table.rows << QList<ClassCell>{text(figure.name), figureCell(figure), text(figure.reading)};
  return table;
}

}  // namespace

// Numbers use Bulgarian digits without grouping. For example, 1234.5 with one decimal shows as
// "1234,5", and as "1234,5 %" when the kind is Percent.
QString ClassCell::shown() const {
  QLocale bulgarian(QLocale::Bulgarian);
  bulgarian.setNumberOptions(QLocale::OmitGroupSeparator);
  switch (kind) {
    case Kind::Number:
      return bulgarian.toString(value.toDouble(), 'f', decimals);
    case Kind::Percent:
      return bulgarian.toString(value.toDouble(), 'f', decimals) + u" %"_s;
    case Kind::DateTime:
      return value.toDateTime().toString(u"dd.MM.yyyy HH:mm"_s);
    case Kind::Text:
      break;
  }
  return value.toString();
}

// A plain cell returns a default QColor, which is invalid, so callers can tell it has no fill.
QColor ClassCell::fill() const {
  switch (tone) {
    case Tone::Right:
      return QColor(200, 255, 200);
    case Tone::Wrong:
      return QColor(255, 200, 200);
    case Tone::Plain:
      break;
  }
  return {};
}

// The table has marks when any row carries a nonzero mark. That decides whether the mark and word
// columns exist at all.
ClassTable::ClassTable(const ClassResults &results) : title(results.title) {
  hasMarks = std::any_of(results.rows.cbegin(), results.rows.cend(),
                         [](const ClassRow &row) { return row.sheet.result.mark != 0; });
  const Columns columns{results.classList.hasNumbers(), results.classList.hasIds(), hasMarks};
  if (columns.number) headings << u"№"_s;
  // `nameColumn` is 0 or 1, depending on the № column. With numbers, ids and marks, the columns
  // run: № 0, Ученик 1, flags 2, ИД 3, Клас 4, Дата 5, Опит 6, Верни 7, От 8, Процент 9, Оценка
  // 10, С думи 11, Подсказка 12, so `firstItemColumn` is 13.
  nameColumn = int(headings.size());
  // What the teacher should look at stands beside the name, seen without
  // scrolling.
  headings << u"Ученик"_s << kFlagsHeading;
  if (columns.id) headings << u"ИД"_s;
  headings << QStringList{u"Клас"_s, u"Дата"_s, u"Опит"_s, u"Верни"_s, u"От"_s, u"Процент"_s};
  if (hasMarks) {
    markColumn = int(headings.size());
    headings << u"Оценка"_s << u"С думи"_s;
  }
  headings << u"Подсказка"_s;
  firstItemColumn = int(headings.size());
  headings += results.phrases + QStringList{u"Бележка"_s};
  for (const ClassRow &row : results.rows) {
    rows << learnerRow(row, columns);
    while (rows.last().size() < headings.size()) rows.last() << empty();
  }
  // The share row is added last, and `orderRows` and the report both rely on that. It holds empty
  // learner cells, a label under the name and the class average at the mark column.
  QList<ClassCell> shares(firstItemColumn, empty());
  shares[nameColumn] = text(u"Верни в класа"_s);
  if (const ClassSummary summary = ClassSummary::of(results); summary.hasMarks()) {
    shares[markColumn] = decimal(summary.averageMark, 2);
    shares[markColumn + 1] = text(u"среден успех"_s);
  }
  // A class that handed nothing in has no share to show.
  const bool anyHandedIn =
      std::any_of(results.rows.cbegin(), results.rows.cend(), [](const ClassRow &row) { return row.handedIn; });
  // This adds one share per item, then an empty cell for the note, so the share row matches the
  // headings' width.
  for (int share : results.rightShares()) shares << (anyHandedIn ? percent(share) : empty());
  shares << empty();
  rows << shares;
  setApartHeadings = QStringList{u"Файл"_s, u"Причина"_s};
  for (const SetApartFile &file : results.setApart)
    setApartRows << QStringList{QDir::toNativeSeparators(file.file), file.reason};
  analysis = analysisOf(results);
  figures = figuresOf(results);
}

CellTable ClassTable::gradeList(const ClassResults &results) {
  CellTable table{{u"№"_s, u"Име"_s, u"ИД"_s, u"Оценка"_s, u"Процент"_s}, {}};
  // A learner's row: the attempt that counts, never merely the later of
  // two; none when no attempt counts.
  for (qsizetype first = 0; first < results.rows.size();) {
    // `end` advances over the rows that follow `first` with the same learnerKey. Only adjacent
    // rows are treated as one learner, and the first of them supplies the name.
    qsizetype end = first + 1;
    while (end < results.rows.size() && results.rows.at(end).learnerKey == results.rows.at(first).learnerKey) ++end;
    const auto own = results.rows.cbegin() + first;
    const auto counting =
        std::find_if(own, results.rows.cbegin() + end, [](const ClassRow &row) { return row.isLatest(); });
    // When no row in the run is the latest, the learner still gets a line, but with the mark and
    // percent empty.
    const bool counts = counting != results.rows.cbegin() + end;
    const LearnerName &name = own->sheet.learner;
    const int mark = counts ? counting->sheet.result.mark : 0;
    table.rows << QList<ClassCell>{name.number ? number(name.number) : empty(), text(name.name.simplified()),
                                   text(name.id), mark ? number(mark) : empty(),
                                   counts ? number(counting->sheet.result.percent) : empty()};
    first = end;
  }
  return table;
}

CellTable ClassTable::setApartTable() const {
  CellTable table{setApartHeadings, {}};
  for (const QStringList &row : setApartRows) {
    QList<ClassCell> cells;
    for (const QString &cell : row) cells << text(cell);
    table.rows << cells;
  }
  return table;
}

// A missing heading or cell counts as empty. For example, a 5-character heading over a
// 60-character cell gives min(60, 50) + 2 = 52.
int CellTable::widthInCharacters(qsizetype column) const {
  qsizetype widest = headings.value(column).size();
  for (const QList<ClassCell> &row : rows) widest = std::max(widest, row.value(column).shown().size());
  return int(std::min<qsizetype>(widest, 50)) + 2;
}

// `order` must list each learner row from 0 to `learners` − 1 exactly once. Any out-of-range,
// repeated or missing index leaves the rows as they were. With three learners, {2, 0, 1} gives
// rows 2, 0, 1, then the shares; {0, 0, 1} stops at the second 0.
void ClassTable::orderRows(const QList<int> &order) {
  const qsizetype learners = rows.size() - 1;
  QList<bool> placed(learners, false);
  QList<QList<ClassCell>> ordered;
  for (int row : order) {
    if (row < 0 || row >= learners || placed.at(row)) return;  // not an order of these rows
    placed[row] = true;
    ordered << rows.at(row);
  }
  if (ordered.size() != learners) return;
  // The share row is excluded from `learners`, never reordered, and kept last.
  ordered << rows.last();
  rows = ordered;
}
