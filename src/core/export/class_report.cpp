// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/class_report.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <algorithm>

#include "core/classwork/class_results.h"
#include "core/classwork/statistics_bands.h"
#include "core/export/shaped_text.h"
#include "core/model/mark_scale.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Sizes in millimetres, fonts in points.
constexpr double kMargin = 12;
constexpr double kFooter = 8;
constexpr double kRow = 4.8;
constexpr double kPad = 1.2;
constexpr double kItemColumn = 9;
// No item's column is wider than this.
constexpr double kWidestItem = 20;
// A row of the class table: 35 rows under their headings fill a page.
constexpr double kTableRow = 4.4;
constexpr double kNameCap = 80;
constexpr double kBodyPoints = 8;

const QColor kRightFill(200, 240, 200);
const QColor kWrongFill(245, 192, 192);
const QColor kReviewFill(230, 120, 100);
const QColor kBarFill(90, 140, 200);

QPageLayout landscapeA4() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(kMargin, kMargin, kMargin, kMargin),
                     QPageLayout::Millimeter);
}

}  // namespace

// Draws in millimetres from the printable area's top left, on the device's
// own resolution, and measures text as the device will set it.
class ClassReport::Painter {
 public:
  explicit Painter(QPagedPaintDevice &device)
      : m_device(device),
        m_unit(device.logicalDpiX() / 25.4),
        m_area(device.pageLayout().paintRect(QPageLayout::Millimeter)),
        m_shaped(device) {}

  bool begin() { return m_painter.begin(&m_device); }
  void end() { m_painter.end(); }
  bool newPage() { return m_device.newPage(); }

  double width() const { return m_area.width(); }
  double bottom() const { return m_area.height() - kFooter; }
  double pageHeight() const { return m_area.height(); }

  QFont font(double points, bool bold = false) const {
    QFont font(QFont(u"DejaVu Sans"_s), &m_device);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Paper needs no hinting, which is made for a screen's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
  }
  double textWidth(const QString &text, const QFont &font) const { return m_shaped.width(text, font) / m_unit; }
  // The height `text` takes wrapped at word boundaries into `width`; a
  // text that fits on one line is not laid out.
  double wrappedHeight(const QString &text, const QFont &font, double width) const {
    const QFontMetricsF metrics(font, &m_device);
    if (metrics.horizontalAdvance(text) <= width * m_unit) return metrics.height() / m_unit;
    return metrics.boundingRect(QRectF(0, 0, width * m_unit, 1e6), Qt::TextWordWrap, text).height() / m_unit;
  }

  void text(const QRectF &box, const QString &text, const QFont &font, int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    const QRectF inner = px(box.adjusted(kPad, 0, -kPad, 0));
    if (flags & Qt::TextWordWrap || !(flags & Qt::AlignVCenter)) {
      m_painter.drawText(inner, flags, text);
      return;
    }
    place(inner, text, font, flags);
  }
  // One line that never breaks, in the size given: a text wider than its
  // box ends in "…", so that type stays even across a table.
  void line(const QRectF &box, const QString &text, const QFont &font, int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    const QRectF inner = px(box.adjusted(kPad, 0, -kPad, 0));
    const QString shown = m_shaped.width(text, font) > inner.width()
                              ? QFontMetricsF(font, &m_device).elidedText(text, Qt::ElideRight, inner.width())
                              : text;
    m_painter.setPen(Qt::black);
    place(inner, shown, font, flags);
  }
  void fill(const QRectF &box, const QBrush &brush) { m_painter.fillRect(px(box), brush); }
  // A bar filled `share` of its width; one for review in another colour
  // and hatched, which a black-and-white printer keeps apart.
  void bar(const QRectF &box, double share, bool review) {
    const QRectF filled(box.x(), box.y(), box.width() * std::clamp(share, 0.0, 1.0), box.height());
    fill(filled, review ? kReviewFill : kBarFill);
    if (review) fill(filled, QBrush(Qt::black, Qt::BDiagPattern));
    frame(box, 0.1);
  }
  void frame(const QRectF &box, double widthMm = 0.15) {
    m_painter.setPen(QPen(Qt::black, widthMm * m_unit));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(px(box));
  }
  // The lines between and around cells at `xs` across and `ys` down.
  void grid(const QList<double> &xs, const QList<double> &ys) {
    m_painter.setPen(QPen(Qt::black, 0.1 * m_unit));
    for (double x : xs)
      m_painter.drawLine(QPointF(x * m_unit, ys.first() * m_unit), QPointF(x * m_unit, ys.last() * m_unit));
    for (double y : ys)
      m_painter.drawLine(QPointF(xs.first() * m_unit, y * m_unit), QPointF(xs.last() * m_unit, y * m_unit));
  }
  void rule(double y, double x0, double x1) {
    m_painter.setPen(QPen(Qt::gray, 0.15 * m_unit));
    m_painter.drawLine(QPointF(x0 * m_unit, y * m_unit), QPointF(x1 * m_unit, y * m_unit));
  }

 private:
  // A line centred in height is put at its baseline: most of the
  // report's texts are, and laying each out in its box would cost several
  // times the drawing. Each text is shaped once.
  void place(const QRectF &inner, const QString &text, const QFont &font, int flags) {
    const double width = m_shaped.width(text, font);
    const double x = flags & Qt::AlignHCenter ? inner.center().x() - width / 2
                     : flags & Qt::AlignRight ? inner.right() - width
                                              : inner.left();
    m_shaped.draw(m_painter, QPointF(x, inner.center().y() + m_shaped.drop(text, font)), text, font);
  }

  QRectF px(const QRectF &mm) const {
    return QRectF(mm.x() * m_unit, mm.y() * m_unit, mm.width() * m_unit, mm.height() * m_unit);
  }

  QPagedPaintDevice &m_device;
  QPainter m_painter;
  double m_unit;
  QRectF m_area;
  // Measuring is drawing's first half: a const painter still fills it.
  mutable ShapedText m_shaped;
};

namespace {

QString dateOf(const QDateTime &at) { return at.toLocalTime().toString(u"dd.MM.yyyy"_s); }

// The columns of the table paper needs: the learner, the attempt when a
// learner made several, the grade and the items; the rest stays in the
// window and the saved table.
QList<int> paperColumns(const ClassTable &table) {
  const QStringList kept{u"№"_s, u"Ученик"_s, u"Верни"_s, u"Процент"_s, u"Оценка"_s};
  QList<int> columns;
  for (int c = 0; c < table.firstItemColumn; ++c) {
    const QString &heading = table.headings.at(c);
    const bool attempts =
        heading == u"Опит" && std::any_of(table.rows.cbegin(), table.rows.cend(),
                                          [c](const auto &row) { return !row.at(c).shown().isEmpty(); });
    if (kept.contains(heading) || attempts) columns << c;
  }
  for (int c = table.firstItemColumn; c < table.headings.size() - 1; ++c) columns << c;  // the note is not on paper
  return columns;
}

}  // namespace

ClassReport::ClassReport(const ClassResults &results, ClassTable table)
    : m_table(std::move(table)),
      m_summary(ClassSummary::of(results)),
      m_findings(ItemAnalysis::of(results)),
      m_figures(QuizStatistics::of(results).figures()),
      m_paperColumns(paperColumns(m_table)) {
  QStringList classes;
  QDateTime first, last;
  for (const ClassRow &row : results.rows) {
    if (!row.isLatest()) continue;
    m_percents << row.sheet.result.percent;
    const QString schoolClass = row.sheet.learner.schoolClass.simplified();
    if (!schoolClass.isEmpty() && !classes.contains(schoolClass)) classes << schoolClass;
    const QDateTime at = row.sheet.result.gradedAt;
    if (!first.isValid() || at < first) first = at;
    if (!last.isValid() || at > last) last = at;
  }
  m_classes = classes.join(u", "_s);
  if (first.isValid())
    m_dates = dateOf(first) == dateOf(last) ? dateOf(first) : dateOf(first) + u" – "_s + dateOf(last);
  for (const QList<ClassCell> &row : m_table.rows)
    if (const QString flags = row.at(m_table.nameColumn + 1).shown(); !flags.isEmpty())
      m_flags << row.at(m_table.nameColumn).shown() + u": "_s + flags;
}

QList<ClassReport::Bar> ClassReport::distribution() const {
  QList<Bar> bars;
  if (m_summary.hasMarks()) {
    for (int mark = MarkScale::kLowestMark; mark <= MarkScale::kHighestMark; ++mark)
      bars << Bar{MarkScale::nameOf(mark), m_summary.markCounts.at(mark - MarkScale::kLowestMark)};
    return bars;
  }
  for (int low = 0; low < 100; low += 20) {
    const int high = low == 80 ? 100 : low + 19;
    const auto in = std::count_if(m_percents.cbegin(), m_percents.cend(),
                                  [&](int percent) { return percent >= low && percent <= high; });
    bars << Bar{u"%1–%2 %"_s.arg(low).arg(high), int(in)};
  }
  return bars;
}

int ClassReport::paint(QPagedPaintDevice &device) const {
  device.setPageLayout(landscapeA4());
  Painter painter(device);
  if (!painter.begin()) return 0;
  const QList<Page> laidOut = pages(painter);
  // Pages are laid out before they are drawn: each knows the count.
  for (qsizetype n = 0; n < laidOut.size(); ++n) {
    if (n > 0) painter.newPage();
    laidOut.at(n)(painter);
    const QFont small = painter.font(7);
    const QRectF footer(0, painter.pageHeight() - kFooter + 2, painter.width(), kFooter - 2);
    const QString page = u"стр. %1 от %2"_s.arg(n + 1).arg(laidOut.size());
    painter.line(footer.adjusted(0, 0, -painter.textWidth(page, small) - 5, 0), m_table.title, small);
    painter.line(footer, page, small, Qt::AlignRight | Qt::AlignVCenter);
  }
  painter.end();
  return int(laidOut.size());
}

QByteArray ClassReport::pdf() const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setTitle(u"Резултати на класа – "_s + m_table.title);
    writer.setCreator(u"Zorva"_s);
    if (paint(writer) == 0) return {};
  }
  return buffer.data();
}

QList<ClassReport::Page> ClassReport::pages(const Painter &painter) const {
  QList<Page> pages;
  addOverview(pages, painter);
  addTable(pages, painter);
  return pages;
}

namespace {

// The overview's item table: phrase, share right as a bar, discrimination,
// its reading, the commonest wrong meaning; shares of the width.
constexpr double kItemShares[] = {0.04, 0.21, 0.13, 0.07, 0.28, 0.27};
constexpr double kChartWidth = 70;
constexpr double kChartHeight = 66;
constexpr double kFlagRow = 4.5;

}  // namespace

double ClassReport::drawHead(const Painter &measure, Painter *painter) const {
  const double width = measure.width();
  QStringList about;
  if (!m_classes.isEmpty()) about << u"Клас: "_s + m_classes;
  if (!m_dates.isEmpty()) about << u"Дата: "_s + m_dates;
  const QFont summaryFont = measure.font(10, true);
  const double summaryHeight = measure.wrappedHeight(m_summary.line(), summaryFont, width - 2 * kPad) + 1;
  double y = 16 + summaryHeight;
  if (painter) {
    painter->line({0, 0, width, 9}, u"Резултати на класа: "_s + m_table.title, painter->font(15, true));
    painter->line({0, 10, width, 6}, about.join(u"    "_s), painter->font(10));
    painter->text({0, 16, width, summaryHeight}, m_summary.line(), summaryFont,
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
  }
  if (m_summary.hasMarks()) {
    if (painter) painter->line({0, y, width, 5.5}, m_summary.markCountsLine(), painter->font(kBodyPoints + 1));
    y += 5.5;
  }
  for (const QuizFigure &figure : m_figures) {
    if (painter) painter->line({0, y, width, kFlagRow}, figure.line(), painter->font(kBodyPoints));
    y += kFlagRow;
  }
  return y + 2;
}

// Page one: the head, the chart beside as many items as fit above the
// flags, then the flags; the items and flags left over on pages of their
// own.
void ClassReport::addOverview(QList<Page> &pages, const Painter &painter) const {
  const double top = drawHead(painter, nullptr);
  const double bottom = painter.bottom();
  // The items' title and heading rows stand over them.
  const auto rowsIn = [](double height) { return std::max<qsizetype>(0, qsizetype(height / kRow) - 2); };
  // The flags take the foot of the page, up to a third of it; all go to
  // pages of their own when the head leaves too little room.
  const bool room = bottom - top >= kChartHeight + 12 * kFlagRow;
  const qsizetype flagRows = m_flags.isEmpty() || !room ? 0 : std::min<qsizetype>(m_flags.size() + 1, 12);
  const double flagsTop = bottom - flagRows * kFlagRow;
  const qsizetype itemsFirst = std::min(m_findings.size(), rowsIn(flagsTop - top - 1));
  const qsizetype flagsFirst = std::max<qsizetype>(0, flagRows - 1);
  const bool marks = m_summary.hasMarks();
  pages << [this, top, flagsTop, itemsFirst, flagsFirst, marks](Painter &painter) {
    drawHead(painter, &painter);
    drawDistribution(painter, distribution(),
                     {0, top, kChartWidth, std::max(0.0, std::min(kChartHeight, flagsTop - top))}, marks);
    drawItems(painter, kChartWidth + 5, top, 0, itemsFirst);
    drawFlags(painter, flagsTop, 0, flagsFirst);
  };
  const qsizetype itemsPerPage = rowsIn(bottom - 8);
  for (qsizetype from = itemsFirst; from < m_findings.size(); from += itemsPerPage)
    pages << [this, from, itemsPerPage](Painter &painter) {
      drawItems(painter, 0, 0, from, std::min(from + itemsPerPage, m_findings.size()));
    };
  const qsizetype flagsPerPage = qsizetype((bottom - 8) / kFlagRow) - 1;
  for (qsizetype from = flagsFirst; from < m_flags.size(); from += flagsPerPage)
    pages << [this, from, flagsPerPage](Painter &painter) {
      drawFlags(painter, 0, from, std::min(from + flagsPerPage, m_flags.size()));
    };
}

// Items `from` to `to` from `x` to the right edge: a heading row, then a
// row each.
void ClassReport::drawItems(Painter &painter, double x, double top, qsizetype from, qsizetype to) const {
  if (from >= to) return;
  const double width = painter.width() - x;
  const QFont font = painter.font(kBodyPoints);
  const QFont bold = painter.font(kBodyPoints, true);
  const QStringList headings{u"№"_s, u"Израз"_s, u"Верни"_s, u"Разгр."_s, u"Какво значи"_s, u"Най-честа грешка"_s};
  QList<double> xs{x};
  for (double share : kItemShares) xs << xs.last() + share * width;
  painter.line({x, top, width, kRow}, u"По изрази (щриховани: за преговор, под 50 %)"_s, bold);
  for (qsizetype c = 0; c < headings.size(); ++c)
    painter.line({xs.at(c), top + kRow, xs.at(c + 1) - xs.at(c), kRow}, headings.at(c), bold);
  for (qsizetype i = from; i < to; ++i) {
    const ItemFindings &item = m_findings.at(i);
    const double y = top + (i - from + 2) * kRow;
    const auto box = [&](int c) { return QRectF(xs.at(c), y, xs.at(c + 1) - xs.at(c), kRow); };
    painter.line(box(0), QString::number(i + 1), font, Qt::AlignRight | Qt::AlignVCenter);
    painter.line(box(1), item.phrase, font);
    const QRectF share = box(2);
    painter.bar({share.x() + kPad, y + 1, share.width() - 14, kRow - 2}, item.share / 100.0, item.forReview());
    painter.line({share.right() - 13, y, 13, kRow}, u"%1 %"_s.arg(item.share), item.forReview() ? bold : font,
                 Qt::AlignRight | Qt::AlignVCenter);
    painter.line(box(3),
                 item.discrimination ? QLocale(QLocale::Bulgarian).toString(*item.discrimination, 'f', 2) : u"—"_s,
                 font, Qt::AlignRight | Qt::AlignVCenter);
    painter.line(box(4), item.learners ? StatisticsBands::ofDiscrimination(item.discrimination) : QString(), font);
    painter.line(
        box(5),
        item.commonestWrongCount ? u"%1 (%2)"_s.arg(item.commonestWrong).arg(item.commonestWrongCount) : QString(),
        font);
    painter.rule(y + kRow, xs.first(), xs.last());
  }
}

void ClassReport::drawFlags(Painter &painter, double top, qsizetype from, qsizetype to) const {
  if (from >= to) return;
  painter.line({0, top, painter.width(), kFlagRow}, u"Внимание"_s, painter.font(kBodyPoints, true));
  const QFont font = painter.font(kBodyPoints);
  for (qsizetype i = from; i < to; ++i)
    painter.line({0, top + (i - from + 1) * kFlagRow, painter.width(), kFlagRow}, m_flags.at(i), font);
}

// Upright bars of how many learners stand in each band, the count over
// each bar and the band under it.
void ClassReport::drawDistribution(Painter &painter, const QList<Bar> &bars, const QRectF &box, bool marks) {
  painter.line({box.x(), box.y(), box.width(), kRow}, marks ? u"Оценки"_s : u"Резултати"_s,
               painter.font(kBodyPoints, true));
  int most = 1;
  for (const Bar &bar : bars) most = std::max(most, bar.learners);
  const double top = box.y() + 11;
  const double foot = box.bottom() - 12;  // room for a label of three lines
  const double slot = box.width() / double(bars.size());
  const QFont font = painter.font(kBodyPoints);
  for (qsizetype i = 0; i < bars.size(); ++i) {
    const double x = box.x() + i * slot;
    const double height = std::max(0.0, (foot - top) * bars.at(i).learners / most);
    painter.fill({x + slot * 0.2, foot - height, slot * 0.6, height}, kBarFill);
    painter.line({x, foot - height - 5, slot, 5}, QString::number(bars.at(i).learners), font, Qt::AlignCenter);
    painter.text({x, foot + 1, slot, 11}, bars.at(i).label, font, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
  }
  painter.rule(foot, box.x(), box.right());
}

// The table's columns on one band of pages: the learner's, then a run of
// the items', numbered as on the overview.
struct ClassReport::Band {
  QList<int> columns;
  QList<double> widths;
  int firstItem = 0;  // where the items start among `columns`
  int items = 0;
  int itemFrom = 0;  // the first item's number, counting from 0
};

// Each column as wide as its widest text, the name's within a bound; an
// item at least as wide as the share "100 %" in bold, and wider where the
// width allows.
QList<ClassReport::Band> ClassReport::bandsOf(const Painter &painter) const {
  const QFont bold = painter.font(kBodyPoints, true);
  Band learner;
  double used = 0;
  for (int column : m_paperColumns) {
    if (column >= m_table.firstItemColumn) break;
    double widest = painter.textWidth(m_table.headings.at(column), bold);
    for (const QList<ClassCell> &row : m_table.rows)
      widest = std::max(widest, painter.textWidth(row.at(column).shown(), bold));
    learner.columns << column;
    learner.widths << std::min(widest + 2 * kPad + 0.5, column == m_table.nameColumn ? kNameCap : 30.0);
    used += learner.widths.last();
  }
  learner.firstItem = int(learner.columns.size());
  const int itemColumns = int(m_paperColumns.size()) - learner.firstItem;
  const double narrowest = std::max(kItemColumn, painter.textWidth(u"100 %"_s, bold) + 2 * kPad + 0.5);
  const int fit = std::max(1, int((painter.width() - used) / narrowest));
  QList<Band> bands;
  for (int item = 0; item < itemColumns || bands.isEmpty(); item += bands.last().items) {
    Band band = learner;
    band.itemFrom = item;
    band.items = std::min(fit, itemColumns - item);
    for (int i = 0; i < band.items; ++i) {
      band.columns << m_table.firstItemColumn + item + i;
      band.widths << std::min(kWidestItem, (painter.width() - used) / band.items);
    }
    bands << band;
  }
  return bands;
}

void ClassReport::addTable(QList<Page> &pages, const Painter &painter) const {
  const int itemColumns = int(m_table.headings.size()) - m_table.firstItemColumn - 1;
  for (const Band &band : bandsOf(painter)) {
    const qsizetype rowsPerPage = qsizetype((painter.bottom() - 7) / kTableRow) - 1;
    for (qsizetype from = 0; from < m_table.rows.size(); from += rowsPerPage)
      pages << [this, band, from, rowsPerPage, itemColumns](Painter &painter) {
        const QString items =
            band.items && band.items < itemColumns
                ? u", изрази %1–%2 от %3"_s.arg(band.itemFrom + 1).arg(band.itemFrom + band.items).arg(itemColumns)
                : QString();
        painter.line({0, 0, painter.width(), 6},
                     u"Таблица на класа"_s + items + u" (изразите са с номерата си от стр. 1)"_s,
                     painter.font(10, true));
        drawTableRows(painter, band, from, std::min(from + rowsPerPage, m_table.rows.size()), 7);
      };
  }
}

// The headings, the items by number, then rows `from` to `to`: ДА on green, НЕ bold on red
// over a dotted ground a black-and-white printer keeps grey, the class's
// share row bold.
void ClassReport::drawTableRows(Painter &painter, const Band &band, qsizetype from, qsizetype to, double top) const {
  const QFont font = painter.font(kBodyPoints);
  const QFont bold = painter.font(kBodyPoints, true);
  double x = 0;
  for (qsizetype c = 0; c < band.columns.size(); ++c) {
    const QRectF box(x, top, band.widths.at(c), kTableRow);
    if (c < band.firstItem)
      painter.line(box, m_table.headings.at(band.columns.at(c)), bold);
    else
      painter.line(box, QString::number(band.itemFrom + c - band.firstItem + 1), bold, Qt::AlignCenter);
    x += band.widths.at(c);
  }
  QList<double> xs{0};
  for (double width : band.widths) xs << xs.last() + width;
  QList<double> ys{top, top + kTableRow};
  for (qsizetype r = from; r < to; ++r) {
    const bool shares = r == m_table.rows.size() - 1;
    const double y = ys.last();
    for (qsizetype c = 0; c < band.columns.size(); ++c) {
      const QRectF box(xs.at(c), y, band.widths.at(c), kTableRow);
      const QString shown = m_table.rows.at(r).at(band.columns.at(c)).shown();
      if (c >= band.firstItem && !shares) {
        drawMark(painter, box, shown, font, bold);
        continue;
      }
      const bool centred = c >= band.firstItem || shown.size() <= 3;
      painter.line(box, shown, shares ? bold : font, (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    ys << y + kTableRow;
  }
  painter.grid(xs, ys);
}

void ClassReport::drawMark(Painter &painter, const QRectF &box, const QString &mark, const QFont &font,
                           const QFont &bold) {
  if (mark == u"ДА") painter.fill(box, kRightFill);
  if (mark == u"НЕ") {
    painter.fill(box, kWrongFill);
    painter.fill(box, QBrush(Qt::black, Qt::Dense6Pattern));
  }
  painter.line(box, mark, mark == u"НЕ" ? bold : font, Qt::AlignCenter);
}
