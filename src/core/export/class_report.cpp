// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/class_report.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <algorithm>

#include "core/classwork/class_results.h"
#include "core/model/mark_scale.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Sizes in millimetres, fonts in points.
constexpr double kMargin = 12;
constexpr double kFooter = 8;
constexpr double kRow = 5.5;
constexpr double kBarRow = 5;
// The printable height of a landscape A4 page within the margins.
constexpr double kPageHeight = 210 - 2 * kMargin;
constexpr double kPad = 1.2;
constexpr double kItemColumn = 9;
constexpr double kItemHeading = 40;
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
        m_area(device.pageLayout().paintRect(QPageLayout::Millimeter)) {}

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
    return font;
  }
  double textWidth(const QString &text, const QFont &font) const {
    return QFontMetricsF(font, &m_device).horizontalAdvance(text) / m_unit;
  }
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
    place(inner, text, QFontMetricsF(font, &m_device), flags);
  }
  // One line that never breaks: a text wider than its box is set smaller.
  void line(const QRectF &box, const QString &text, QFont font, int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    const QRectF inner = px(box.adjusted(kPad, 0, -kPad, 0));
    QFontMetricsF metrics(font, &m_device);
    const double wide = metrics.horizontalAdvance(text);
    if (wide > inner.width() && inner.width() > 0) {
      font.setPointSizeF(std::max(4.0, font.pointSizeF() * inner.width() / wide));
      metrics = QFontMetricsF(font, &m_device);
    }
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    place(inner, text, metrics, flags);
  }
  // A text turned to read upwards, for a narrow column's heading.
  void upright(const QRectF &box, const QString &text, const QFont &font) {
    m_painter.save();
    m_painter.setFont(font);
    m_painter.translate(px(box).bottomLeft());
    m_painter.rotate(-90);
    const QRectF turned(kPad * m_unit, 0, (box.height() - 2 * kPad) * m_unit, box.width() * m_unit);
    const QString shown = QFontMetricsF(font, &m_device).elidedText(text, Qt::ElideRight, turned.width());
    m_painter.drawText(turned, Qt::AlignLeft | Qt::AlignVCenter, shown);
    m_painter.restore();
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
  // times the drawing.
  void place(const QRectF &inner, const QString &text, const QFontMetricsF &metrics, int flags) {
    const double width = metrics.horizontalAdvance(text);
    const double x = flags & Qt::AlignHCenter ? inner.center().x() - width / 2
                     : flags & Qt::AlignRight ? inner.right() - width
                                              : inner.left();
    m_painter.drawText(QPointF(x, inner.center().y() + (metrics.ascent() - metrics.descent()) / 2), text);
  }

  QRectF px(const QRectF &mm) const {
    return QRectF(mm.x() * m_unit, mm.y() * m_unit, mm.width() * m_unit, mm.height() * m_unit);
  }

  QPagedPaintDevice &m_device;
  QPainter m_painter;
  double m_unit;
  QRectF m_area;
};

namespace {

QString dateOf(const QDateTime &at) { return at.toLocalTime().toString(u"dd.MM.yyyy"_s); }

}  // namespace

ClassReport::ClassReport(const ClassResults &results, ClassTable table)
    : m_table(std::move(table)), m_summary(ClassSummary::of(results)), m_findings(ItemAnalysis::of(results)) {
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
    painter.text(footer, m_table.title, small, Qt::AlignLeft | Qt::AlignVCenter);
    painter.text(footer, u"стр. %1 от %2"_s.arg(n + 1).arg(laidOut.size()), small, Qt::AlignRight | Qt::AlignVCenter);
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
  addOverview(pages);
  addTable(pages, painter);
  addAnalysis(pages, painter);
  return pages;
}

namespace {

// Where the bars of the phrases' shares stand on a page: columns, each
// from its top to the page's foot.
struct BarColumn {
  double x = 0;
  double width = 0;
  double top = 0;
};

}  // namespace

void ClassReport::addOverview(QList<Page> &pages) const {
  const QList<Bar> bars = distribution();
  const BarColumn first{110, 163, 36};
  // Page one has a column of phrases beside the chart; each further page
  // two, the width over.
  QList<std::pair<qsizetype, QList<BarColumn>>> pageColumns{{0, {first}}};
  qsizetype placed = 0;
  const auto rowsIn = [](const BarColumn &column) { return qsizetype((kPageHeight - kFooter - column.top) / kBarRow); };
  placed += rowsIn(first);
  while (placed < m_findings.size()) {
    const QList<BarColumn> two{{0, 131, 10}, {142, 131, 10}};
    pageColumns << std::pair{placed, two};
    placed += rowsIn(two.at(0)) * 2;
  }
  for (const auto &[from, columns] : pageColumns) {
    pages << [this, bars, from, columns, rowsIn](Painter &painter) {
      if (from == 0) {
        painter.line({0, 0, painter.width(), 9}, u"Резултати на класа: "_s + m_table.title, painter.font(15, true));
        QStringList about;
        if (!m_classes.isEmpty()) about << u"Клас: "_s + m_classes;
        if (!m_dates.isEmpty()) about << u"Дата: "_s + m_dates;
        painter.line({0, 10, painter.width(), 6}, about.join(u"    "_s), painter.font(10));
        painter.line({0, 16, painter.width(), 6}, m_summary.line(), painter.font(10, true));
        if (m_summary.hasMarks())
          painter.line({0, 22, painter.width(), 6}, m_summary.markCountsLine(), painter.font(9));
        drawDistribution(painter, bars, {0, 30, 100, 70}, m_summary.hasMarks());
      }
      const QFont font = painter.font(kBodyPoints);
      const QFont heading = painter.font(10, true);
      painter.line({columns.first().x, columns.first().top - 6, 160, 6},
                   u"Верни по изрази (щриховани: за преговор, под 50 %)"_s, heading);
      qsizetype item = from;
      for (const BarColumn &column : columns)
        for (qsizetype row = 0; row < rowsIn(column) && item < m_findings.size(); ++row, ++item) {
          const ItemFindings &finding = m_findings.at(item);
          const double y = column.top + row * kBarRow;
          const double label = column.width * 0.55;
          painter.line({column.x, y, label, kBarRow}, finding.phrase, font, Qt::AlignRight | Qt::AlignVCenter);
          painter.bar({column.x + label + 1, y + 1, column.width - label - 33, kBarRow - 2}, finding.share / 100.0,
                      finding.forReview());
          painter.line({column.x + column.width - 31, y, 31, kBarRow},
                       finding.forReview() ? u"%1 % за преговор"_s.arg(finding.share) : u"%1 %"_s.arg(finding.share),
                       finding.forReview() ? painter.font(kBodyPoints, true) : font);
        }
    };
  }
}

// Upright bars of how many learners stand in each band, the count over
// each bar and the band under it.
void ClassReport::drawDistribution(Painter &painter, const QList<Bar> &bars, const QRectF &box, bool marks) {
  painter.line({box.x(), box.y(), box.width(), 6}, marks ? u"Оценки"_s : u"Резултати"_s, painter.font(10, true));
  int most = 1;
  for (const Bar &bar : bars) most = std::max(most, bar.learners);
  const double top = box.y() + 12;
  const double foot = box.bottom() - 10;
  const double slot = box.width() / double(bars.size());
  const QFont font = painter.font(kBodyPoints);
  for (qsizetype i = 0; i < bars.size(); ++i) {
    const double x = box.x() + i * slot;
    const double height = (foot - top) * bars.at(i).learners / most;
    painter.fill({x + slot * 0.2, foot - height, slot * 0.6, height}, kBarFill);
    painter.line({x, foot - height - 5, slot, 5}, QString::number(bars.at(i).learners), font, Qt::AlignCenter);
    painter.text({x, foot + 1, slot, 9}, bars.at(i).label, font, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
  }
  painter.rule(foot, box.x(), box.right());
}

// The table's columns on one band of pages: the learner's columns, then
// a run of the items' columns.
struct ClassReport::Band {
  QList<int> columns;
  QList<double> widths;
  int firstItem = 0;  // where the items start among `columns`
  int items = 0;
  int itemFrom = 0;  // the first item's number, counting from 0
};

void ClassReport::addTable(QList<Page> &pages, const Painter &painter) const {
  const QFont font = painter.font(kBodyPoints);
  const QFont bold = painter.font(kBodyPoints, true);
  const int itemColumns = int(m_table.headings.size()) - m_table.firstItemColumn - 1;  // the note is not on paper
  // Each column as wide as its widest text; the name's within a bound.
  const auto widthOf = [&](int column) {
    double widest = painter.textWidth(m_table.headings.at(column), bold);
    for (const QList<ClassCell> &row : m_table.rows)
      widest = std::max(widest, painter.textWidth(row.at(column).shown(), font));
    return std::min(widest + 2 * kPad + 0.5, column == m_table.nameColumn ? kNameCap : 45.0);
  };
  // The first band has every column of the learner; the others the № and
  // the name alone, to leave the width to the items.
  QList<Band> bands;
  for (int item = 0; item < itemColumns || bands.isEmpty();) {
    Band band;
    const int learnerColumns = bands.isEmpty() ? m_table.firstItemColumn : m_table.nameColumn + 1;
    double used = 0;
    for (int column = 0; column < learnerColumns; ++column) {
      band.columns << column;
      band.widths << widthOf(column);
      used += band.widths.last();
    }
    band.firstItem = int(band.columns.size());
    band.itemFrom = item;
    const int fit = std::max(5, int((painter.width() - used) / kItemColumn));
    for (; item < itemColumns && band.items < fit; ++item, ++band.items) {
      band.columns << m_table.firstItemColumn + item;
      band.widths << kItemColumn;
    }
    bands << band;
  }
  const double headingHeight = itemColumns > 0 ? kItemHeading : 2 * kRow;
  const qsizetype rowsPerPage = qsizetype((painter.bottom() - 8 - headingHeight) / kRow);
  for (const Band &band : bands)
    for (qsizetype from = 0; from < m_table.rows.size(); from += rowsPerPage)
      pages << [this, band, from, rowsPerPage, headingHeight, itemColumns](Painter &painter) {
        const QString items =
            band.items
                ? u", изрази %1–%2 от %3"_s.arg(band.itemFrom + 1).arg(band.itemFrom + band.items).arg(itemColumns)
                : QString();
        painter.line({0, 0, painter.width(), 7}, u"Таблица на класа"_s + items, painter.font(10, true));
        drawTableRows(painter, band, from, std::min(from + rowsPerPage, m_table.rows.size()), 8, headingHeight);
      };
}

// The headings, items' turned upright, then rows `from` to `to`: ДА on
// green, НЕ bold on red over a dotted ground a black-and-white printer
// keeps grey, the class's share row bold.
void ClassReport::drawTableRows(Painter &painter, const Band &band, qsizetype from, qsizetype to, double top,
                                double headingHeight) const {
  const QFont font = painter.font(kBodyPoints);
  const QFont bold = painter.font(kBodyPoints, true);
  double x = 0;
  for (qsizetype c = 0; c < band.columns.size(); ++c) {
    const QRectF box(x, top, band.widths.at(c), headingHeight);
    const QString heading = m_table.headings.at(band.columns.at(c));
    if (c >= band.firstItem)
      painter.upright(box, heading, font);
    else
      painter.text(box, heading, bold, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap);
    painter.frame(box, 0.1);
    x += band.widths.at(c);
  }
  QList<double> xs{0};
  for (double width : band.widths) xs << xs.last() + width;
  QList<double> ys{top + headingHeight};
  for (qsizetype r = from; r < to; ++r) {
    const bool shares = r == m_table.rows.size() - 1;
    const double y = ys.last();
    for (qsizetype c = 0; c < band.columns.size(); ++c) {
      const QRectF box(xs.at(c), y, band.widths.at(c), kRow);
      const QString shown = m_table.rows.at(r).at(band.columns.at(c)).shown();
      if (c >= band.firstItem && !shares) {
        drawMark(painter, box, shown, font, bold);  // a mark always fits its column
        continue;
      }
      const bool centred = c >= band.firstItem || shown.size() <= 3;
      painter.line(box, shown, shares ? bold : font, (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    ys << y + kRow;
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
  painter.text(box, mark, mark == u"НЕ" ? bold : font, Qt::AlignCenter);
}

void ClassReport::addAnalysis(QList<Page> &pages, const Painter &painter) const {
  const CellTable &table = m_table.analysis;
  // Израз, Верни, Най-честа грешка, Избрали я, Подсказки, Разменян с, Бележка.
  const QList<double> shares{0.21, 0.06, 0.26, 0.08, 0.08, 0.21, 0.10};
  QList<double> widths;
  for (double share : shares) widths << share * painter.width();
  const QFont font = painter.font(kBodyPoints);
  const double headingHeight = 2 * kRow;
  QList<double> heights;
  for (const QList<ClassCell> &row : table.rows) {
    double height = kRow;
    for (qsizetype c = 0; c < row.size(); ++c)
      height = std::max(height, painter.wrappedHeight(row.at(c).shown(), font, widths.at(c) - 2 * kPad) + 1.5);
    heights << height;
  }
  const double room = painter.bottom() - 8 - headingHeight;
  for (qsizetype from = 0; from < table.rows.size();) {
    qsizetype to = from + 1;
    for (double used = heights.at(from); to < table.rows.size() && used + heights.at(to) <= room; ++to)
      used += heights.at(to);
    pages << [this, widths, heights, from, to, headingHeight](Painter &painter) {
      const CellTable &table = m_table.analysis;
      const QFont font = painter.font(kBodyPoints);
      const QFont bold = painter.font(kBodyPoints, true);
      painter.line({0, 0, painter.width(), 7}, u"По изрази"_s, painter.font(10, true));
      double x = 0;
      for (qsizetype c = 0; c < widths.size(); ++c) {
        const QRectF box(x, 8, widths.at(c), headingHeight);
        painter.text(box, table.headings.at(c), bold, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap);
        painter.frame(box, 0.1);
        x += widths.at(c);
      }
      double y = 8 + headingHeight;
      for (qsizetype r = from; r < to; ++r) {
        const bool review = !table.rows.at(r).last().shown().isEmpty();
        x = 0;
        for (qsizetype c = 0; c < widths.size(); ++c) {
          const QRectF box(x, y, widths.at(c), heights.at(r));
          const int wrap = heights.at(r) > kRow ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
          painter.text(box, table.rows.at(r).at(c).shown(), review && (c == 1 || c == 6) ? bold : font,
                       Qt::AlignLeft | Qt::AlignVCenter | wrap);
          painter.frame(box, 0.1);
          x += widths.at(c);
        }
        y += heights.at(r);
      }
    };
    from = to;
  }
}
