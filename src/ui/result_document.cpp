#include "ui/result_document.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>
#include <array>
#include <numeric>

#include "core/results/answer_sheet_xmp.h"
#include "core/results/pdf_info.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kRight(0, 128, 0);
const QColor kWrong(192, 0, 0);
constexpr int kResolution = 300;  // dots per inch of the PDF's page

// The columns' shares of the page width: phrase, paired meaning, mark,
// right meaning.
constexpr std::array<qreal, 4> kColumnShares{0.3, 0.3, 0.1, 0.3};
const std::array<QString, 4> kColumnHeads{u"Израз"_s, u"Избрано значение"_s, u"Оценка"_s,
                                          u"Вярно значение"_s};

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

// Draws lines and table rows down the pages of a painter's device,
// starting a new page when the next one does not fit.
class PageWriter {
 public:
  PageWriter(QPagedPaintDevice &device, QPainter &painter)
      : m_device(device), m_painter(painter), m_width(device.width()),
        m_gap(device.logicalDpiY() / 20.0) {}

  void line(const QString &text, const QFont &font) {
    QTextLayout layout;
    const qreal height = layOut(layout, text, font, m_width);
    makeRoom(height);
    m_painter.setPen(Qt::black);
    layout.draw(&m_painter, QPointF(0, m_top));
    m_top += height + m_gap;
  }

  // A row of cells, the mark in its colour; a rule below it.
  void row(const std::array<QString, 4> &cells, const QFont &font, const QColor &markColour) {
    std::array<QTextLayout, 4> layouts;
    qreal height = 0;
    for (size_t c = 0; c < cells.size(); ++c)
      height = std::max(height, layOut(layouts[c], cells[c], font, columnWidth(c) - m_gap));
    makeRoom(height + m_gap);
    m_painter.setPen(Qt::black);
    for (size_t c : {0, 1, 3}) layouts[c].draw(&m_painter, QPointF(columnLeft(c), m_top));
    m_painter.setPen(markColour);
    layouts[2].draw(&m_painter, QPointF(columnLeft(2), m_top));
    m_top += height + m_gap / 2;
    m_painter.setPen(Qt::gray);
    m_painter.drawLine(QPointF(0, m_top), QPointF(m_width, m_top));
    m_top += m_gap / 2;
  }

  void space() { m_top += 2 * m_gap; }

 private:
  qreal columnWidth(size_t column) const { return kColumnShares[column] * m_width; }
  qreal columnLeft(size_t column) const {
    return std::accumulate(kColumnShares.begin(), kColumnShares.begin() + column, 0.0) * m_width;
  }

  void makeRoom(qreal height) {
    if (m_top > 0 && m_top + height > m_device.height()) {
      m_device.newPage();
      m_top = 0;
    }
  }

  QPagedPaintDevice &m_device;
  QPainter &m_painter;
  const qreal m_width;
  const qreal m_gap;
  qreal m_top = 0;
};

}  // namespace

ResultDocument::ResultDocument(AnswerSheet sheet) : m_sheet(std::move(sheet)) {}

// The embedded quiz's title starts with the program's web address, which
// says nothing in a file name and holds characters that none may.
QString ResultDocument::fileName() const {
  QString title = m_sheet.result.title;
  title.remove(QRegularExpression(u"^\\S+://\\S+\\s+"_s));
  const QString name = u"%1 – %2 – %3.pdf"_s.arg(title, m_sheet.learner.shown(),
                                                  m_sheet.result.gradedAt.toString(u"yyyy-MM-dd"_s));
  static const QRegularExpression forbidden(u"[/\\\\:*?\"<>|\\x00-\\x1f]+"_s);
  return QString(name).replace(forbidden, u"-"_s).simplified();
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

void ResultDocument::paint(QPagedPaintDevice &device) const {
  QPainter painter(&device);
  PageWriter pages(device, painter);
  // One face in three sizes: each further face would be embedded in the
  // file as well. The fonts are made for the device, whose resolution is
  // not the screen's.
  const QFont body(QFont(u"DejaVu Sans"_s, 10), &device);
  QFont heading(body);
  heading.setPointSize(14);
  QFont grade(body);
  grade.setPointSize(12);

  const QuizResult &result = m_sheet.result;
  pages.line(result.title, heading);
  pages.line(u"Ученик: "_s + m_sheet.learner.shown(), body);
  pages.line(u"Дата: "_s + result.dateLine(), body);
  pages.line(result.gradeLine(), grade);
  if (result.hintUsed) pages.line(u"Подсказката („Обясни“) е използвана."_s, body);
  pages.space();
  pages.row(kColumnHeads, body, Qt::black);
  for (const ResultRow &row : result.rows)
    pages.row({row.phrase, row.pairedMeaning, row.right ? u"ДА"_s : u"НЕ"_s, row.rightMeaning},
              body, row.right ? kRight : kWrong);
}
