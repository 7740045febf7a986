// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/shaped_text.h"

#include <QPainter>
#include <QTextLayout>

// The font goes into the key as its index in m_fonts. A font not met before is appended, so
// earlier indexes never shift and keys already cached stay valid.
const ShapedText::Line &ShapedText::shaped(const QString &text, const QFont &font) {
  qsizetype fontIndex = m_fonts.indexOf(font);
  if (fontIndex < 0) {
    fontIndex = m_fonts.size();
    m_fonts << font;
  }
  const QPair<qsizetype, QString> key{fontIndex, text};
  if (const auto found = m_lines.constFind(key); found != m_lines.cend()) return *found;
  QTextLayout layout(text, font, &m_device);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  Line shaped;
  // When the layout yields no valid line, the cached Line keeps its defaults: no runs, and zero
  // width, ascent and descent.
  if (line.isValid()) shaped = {layout.glyphRuns(), line.naturalTextWidth(), line.ascent(), line.descent()};
  // QHash::insert returns an iterator to the stored value, so the reference handed back points
  // into m_lines itself.
  return *m_lines.insert(key, shaped);
}

void ShapedText::draw(QPainter &painter, const QPointF &baseline, const QString &text, const QFont &font) {
  // `line` refers into m_lines and is read here before any further call to shaped could insert
  // into the hash.
  const Line &line = shaped(text, font);
  painter.setFont(font);
  // Each run is drawn from the line's top, found as the baseline raised by the line's ascent.
  for (const QGlyphRun &run : line.runs) painter.drawGlyphRun(QPointF(baseline.x(), baseline.y() - line.ascent), run);
}
