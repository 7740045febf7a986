// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/result_document.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>
#include <array>
#include <memory>
#include <numeric>
#include <vector>

#include "core/sheet/answer_sheet_xmp.h"
#include "core/sheet/pdf_info.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kRight(0, 128, 0);
const QColor kWrong(192, 0, 0);
constexpr int kResolution = 300;  // dots per inch of the PDF's page
// A file name holds at most 255 bytes on the file systems learners save to.
constexpr qsizetype kMaxFileNameBytes = 255;

// The columns' shares of the page width: phrase, paired meaning, mark,
// right meaning.
constexpr std::array<qreal, 4> kColumnShares{0.3, 0.3, 0.1, 0.3};
const std::array<QString, 4> kColumnHeads{u"Израз"_s, u"Избрано значение"_s, u"Оценка"_s, u"Вярно значение"_s};

// Lays `text` out in lines no wider than `width`; returns the height. The
// layout keeps its glyphs for drawing, which would otherwise shape the text
// a second time.
qreal layOut(QTextLayout &layout, const QString &text, const QFont &font, qreal width) {
  layout.setText(text);
  layout.setFont(font);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  qreal height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  return height;
}

// `text` cut to at most `bytes` bytes of UTF-8, of whole characters.
QString cutToBytes(const QString &text, qsizetype bytes) {
  QString cut = text;
  while (cut.toUtf8().size() > bytes) {
    cut.chop(1);
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
  }
  return cut;
}

// The table's rows, the column headings first, each laid out once for
// both counting the pages and drawing them.
class TableLayout {
 public:
  TableLayout(const QuizResult &result, const QFont &font, qreal width, qreal gap) : m_width(width), m_gap(gap) {
    // Without the answers the mark and right meaning columns stay blank.
    const bool answers = result.withAnswers;
    add({kColumnHeads[0], kColumnHeads[1], answers ? kColumnHeads[2] : QString(),
         answers ? kColumnHeads[3] : QString()},
        Qt::black, font);
    for (const ResultRow &row : result.rows)
      add({row.phrase, row.pairedMeaning, answers ? (row.right ? u"ДА"_s : u"НЕ"_s) : QString(),
           answers ? row.rightMeaning : QString()},
          row.right ? kRight : kWrong, font);
  }

  qsizetype size() const { return qsizetype(m_rows.size()); }
  qreal height(qsizetype row) const { return m_rows.at(size_t(row))->height; }

  // Row `row` with its top at `top`, the mark in its colour; a rule below.
  void draw(QPainter &painter, qsizetype row, qreal top) const {
    const Row &cells = *m_rows.at(size_t(row));
    painter.setPen(Qt::black);
    for (size_t c : {0, 1, 3}) cells.layouts[c].draw(&painter, QPointF(columnLeft(c), top));
    painter.setPen(cells.markColour);
    cells.layouts[2].draw(&painter, QPointF(columnLeft(2), top));
    painter.setPen(Qt::gray);
    const qreal rule = top + cells.height + m_gap / 2;
    painter.drawLine(QPointF(0, rule), QPointF(m_width, rule));
  }

 private:
  struct Row {
    std::array<QTextLayout, 4> layouts;
    QColor markColour;
    qreal height = 0;
  };

  void add(const std::array<QString, 4> &texts, const QColor &markColour, const QFont &font) {
    auto row = std::make_unique<Row>();
    row->markColour = markColour;
    for (size_t c = 0; c < texts.size(); ++c)
      row->height = std::max(row->height, layOut(row->layouts[c], texts[c], font, columnWidth(c) - m_gap));
    m_rows.push_back(std::move(row));
  }

  qreal columnWidth(size_t column) const { return kColumnShares[column] * m_width; }
  qreal columnLeft(size_t column) const {
    return std::accumulate(kColumnShares.begin(), kColumnShares.begin() + column, 0.0) * m_width;
  }

  const qreal m_width;
  const qreal m_gap;
  std::vector<std::unique_ptr<Row>> m_rows;
};

// Puts lines and table rows down the pages of a painter's device,
// starting a new page when the next one does not fit. Every page below
// the first opens with the column headings again, and every page ends
// with a line naming the learner and the quiz, and "стр. N от M". With no
// painter it only counts the pages.
class PageWriter {
 public:
  PageWriter(QPagedPaintDevice &device, QPainter *painter, const QFont &font, QString footer, int pages)
      : m_device(device),
        m_painter(painter),
        m_font(font),
        m_footer(std::move(footer)),
        m_pages(pages),
        m_width(device.width()),
        m_gap(device.logicalDpiY() / 20.0),
        m_bottom(device.height() - QFontMetricsF(font, &device).height() - m_gap) {}

  int pages() const { return m_page; }
  qreal width() const { return m_width; }
  qreal gap() const { return m_gap; }

  void line(QTextLayout &layout, qreal height) {
    makeRoom(height);
    if (m_painter) {
      m_painter->setPen(Qt::black);
      layout.draw(m_painter, QPointF(0, m_top));
    }
    m_top += height + m_gap;
  }

  // The table, its headings again at the top of every further page.
  void table(const TableLayout &table) {
    m_table = &table;
    for (qsizetype row = 0; row < table.size(); ++row) tableRow(row);
    drawFooter();
  }

  void space() { m_top += 2 * m_gap; }

 private:
  void tableRow(qsizetype row) {
    const qreal height = m_table->height(row);
    if (makeRoom(height + m_gap)) tableRow(0);
    if (m_painter) m_table->draw(*m_painter, row, m_top);
    m_top += height + m_gap;
  }

  // A long name or title is shortened, not wrapped: the foot is one line.
  void drawFooter() {
    if (!m_painter) return;
    const QString page = u"стр. %1 от %2"_s.arg(m_page).arg(m_pages);
    const QFontMetricsF metrics(m_font, &m_device);
    const qreal baseline = m_device.height() - metrics.descent();
    m_painter->setFont(m_font);
    m_painter->setPen(Qt::darkGray);
    const qreal pageWidth = metrics.horizontalAdvance(page);
    const QString footer = metrics.elidedText(m_footer, Qt::ElideMiddle, m_width - pageWidth - 4 * m_gap);
    m_painter->drawText(QPointF(0, baseline), footer);
    m_painter->drawText(QPointF(m_width - pageWidth, baseline), page);
  }

  // Whether a new page was begun for `height` more.
  bool makeRoom(qreal height) {
    if (m_top == 0 || m_top + height <= m_bottom) return false;
    drawFooter();
    if (m_painter) m_device.newPage();
    ++m_page;
    m_top = 0;
    return m_table != nullptr;
  }

  QPagedPaintDevice &m_device;
  QPainter *m_painter;
  const QFont m_font;
  const QString m_footer;
  const int m_pages;
  const qreal m_width;
  const qreal m_gap;
  const qreal m_bottom;
  const TableLayout *m_table = nullptr;
  qreal m_top = 0;
  int m_page = 1;
};

}  // namespace

ResultDocument::ResultDocument(AnswerSheet sheet) : m_sheet(std::move(sheet)) {}

// The embedded quiz's title starts with the program's web address, which
// says nothing in a file name and holds characters that none may. The
// title gives way when the name would pass what a file system holds.
QString ResultDocument::fileName(const QString &tag) const {
  static const QRegularExpression forbidden(u"[/\\\\:*?\"<>|\\x00-\\x1f]+"_s);
  const auto clean = [](QString text) { return text.replace(forbidden, u"-"_s).simplified(); };
  QString title = m_sheet.result.title;
  title.remove(QRegularExpression(u"^\\S+://\\S+\\s+"_s));
  const QString tagged = tag.isEmpty() ? QString() : u" – "_s + clean(tag);
  const QString rest = u" – %1 – %2%3.pdf"_s.arg(clean(m_sheet.learner.shown()),
                                                 m_sheet.result.gradedAt.toString(u"yyyy-MM-dd"_s), tagged);
  // Room for " (999)", which a name taken in a shared folder may get.
  const qsizetype room = kMaxFileNameBytes - rest.toUtf8().size() - 6;
  return cutToBytes(clean(title), std::max<qsizetype>(room, 0)).trimmed() + rest;
}

QByteArray ResultDocument::pdf() const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setTitle(m_sheet.documentTitle());
    writer.setCreator(u"Zorva"_s);
    writer.setDocumentXmpMetadata(AnswerSheetXmp::write(m_sheet));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    paint(writer);
  }
  return PdfInfo::withInfoOf(buffer.data(), m_sheet);
}

void ResultDocument::print(QPrinter &printer) const {
  printer.setDocName(m_sheet.documentTitle());
  printer.setCreator(u"Zorva"_s);
  paint(printer);
}

// The pages are laid out once and written twice: once to count them,
// once to draw them with "стр. N от M".
void ResultDocument::paint(QPagedPaintDevice &device) const {
  // One face in three sizes: each further face would be embedded in the
  // file as well. The fonts are made for the device, whose resolution is
  // not the screen's.
  QFont body(QFont(u"DejaVu Sans"_s, 10), &device);
  // Paper needs no hinting, which is made for a screen's pixels; its
  // glyph programs cost a tenth of the writing.
  body.setHintingPreference(QFont::PreferNoHinting);
  QFont heading(body);
  heading.setPointSize(14);
  QFont grade(body);
  grade.setPointSize(12);

  const QuizResult &result = m_sheet.result;
  const QString footer = m_sheet.learner.shown() + u" – "_s + result.title;
  PageWriter counter(device, nullptr, body, footer, 0);
  std::vector<std::pair<QString, QFont>> lines{{result.title, heading},
                                               {u"Ученик: "_s + m_sheet.learner.shown(), body},
                                               {u"Дата: "_s + result.dateLine(), body},
                                               {result.gradeLine(), grade}};
  if (!result.endingLine().isEmpty()) lines.emplace_back(result.endingLine(), grade);
  if (result.hintUsed) lines.emplace_back(u"Подсказката („Обясни“) е използвана."_s, body);
  std::vector<std::unique_ptr<QTextLayout>> head;
  std::vector<qreal> heights;
  for (const auto &[text, font] : lines) {
    head.push_back(std::make_unique<QTextLayout>());
    heights.push_back(layOut(*head.back(), text, font, counter.width()));
  }
  const TableLayout table(result, body, counter.width(), counter.gap());
  const auto write = [&](PageWriter &pages) {
    for (size_t i = 0; i < head.size(); ++i) pages.line(*head[i], heights[i]);
    pages.space();
    pages.table(table);
  };
  write(counter);
  QPainter painter(&device);
  PageWriter drawer(device, &painter, body, footer, counter.pages());
  write(drawer);
}
