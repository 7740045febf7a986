#include "ui/result_document.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>
#include <array>
#include <numeric>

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

QString xmlEscaped(const QString &text) { return text.toHtmlEscaped(); }

}  // namespace

ResultDocument::ResultDocument(QuizResult result, LearnerName learner)
    : m_result(std::move(result)), m_learner(std::move(learner)) {}

// The embedded quiz's title starts with the program's web address, which
// says nothing in a file name and holds characters that none may.
QString ResultDocument::fileName() const {
  QString title = m_result.title;
  title.remove(QRegularExpression(u"^\\S+://\\S+\\s+"_s));
  const QString name = u"%1 – %2 – %3.pdf"_s.arg(title, m_learner.shown(),
                                                  m_result.gradedAt.toString(u"yyyy-MM-dd"_s));
  static const QRegularExpression forbidden(u"[/\\\\:*?\"<>|\\x00-\\x1f]+"_s);
  return QString(name).replace(forbidden, u"-"_s).simplified();
}

QString ResultDocument::documentTitle() const {
  return u"%1 – %2 – %3"_s.arg(m_result.title, m_learner.shown(), m_result.gradeLine());
}

bool ResultDocument::writePdf(const QString &path) const {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    writer.setTitle(documentTitle());
    writer.setCreator(u"Zorva"_s);
    writer.setDocumentXmpMetadata(xmpMetadata());
    paint(writer);
  }
  file.close();
  if (file.error() == QFileDevice::NoError) return true;
  file.remove();  // half a PDF would pass for a result
  return false;
}

void ResultDocument::print(QPrinter &printer) const {
  printer.setDocName(documentTitle());
  printer.setCreator(u"Zorva"_s);
  paint(printer);
}

void ResultDocument::paint(QPagedPaintDevice &device) const {
  device.setPageSize(QPageSize(QPageSize::A4));
  device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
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

  pages.line(m_result.title, heading);
  pages.line(u"Ученик: "_s + m_learner.shown(), body);
  pages.line(u"Дата: "_s + m_result.dateLine(), body);
  pages.line(m_result.gradeLine(), grade);
  if (m_result.hintUsed) pages.line(u"Подсказката („Обясни“) е използвана."_s, body);
  pages.space();
  pages.row(kColumnHeads, body, Qt::black);
  for (const ResultRow &row : m_result.rows)
    pages.row({row.phrase, row.pairedMeaning, row.right ? u"ДА"_s : u"НЕ"_s, row.rightMeaning},
              body, row.right ? kRight : kWrong);
}

// What a file manager reads besides the title: the learner as the author,
// the grade as the description, and quiz, learner and grade as keywords.
QByteArray ResultDocument::xmpMetadata() const {
  const QString keywords =
      xmlEscaped(u"%1; %2; %3"_s.arg(m_result.title, m_learner.shown(), m_result.gradeLine()));
  const QString xmp = uR"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/">
 <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
  <rdf:Description rdf:about=""
    xmlns:dc="http://purl.org/dc/elements/1.1/"
    xmlns:pdf="http://ns.adobe.com/pdf/1.3/"
    xmlns:xmp="http://ns.adobe.com/xap/1.0/">
   <dc:title><rdf:Alt><rdf:li xml:lang="x-default">%1</rdf:li></rdf:Alt></dc:title>
   <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>
   <dc:description><rdf:Alt><rdf:li xml:lang="x-default">%3</rdf:li></rdf:Alt></dc:description>
   <dc:subject><rdf:Bag><rdf:li>%4</rdf:li><rdf:li>%2</rdf:li><rdf:li>%3</rdf:li></rdf:Bag></dc:subject>
   <pdf:Keywords>%5</pdf:Keywords>
   <xmp:CreatorTool>Zorva</xmp:CreatorTool>
  </rdf:Description>
 </rdf:RDF>
</x:xmpmeta>
<?xpacket end="w"?>)"_s.arg(xmlEscaped(documentTitle()), xmlEscaped(m_learner.shown()),
                             xmlEscaped(m_result.gradeLine()), xmlEscaped(m_result.title), keywords);
  return xmp.toUtf8();
}
