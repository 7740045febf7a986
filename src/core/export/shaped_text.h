// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QPaintDevice;
class QPainter;

// Single lines of text shaped once for a paint device and drawn as glyphs
// as often as they stand on a page. A class report sets the same few texts
// thousands of times (ДА, НЕ, a percent); shaping each again cost a third
// of the report.
class ShapedText {
 public:
  explicit ShapedText(QPaintDevice &device) : m_device(device) {}

  // The width of `text` set in `font` on the device, in its pixels.
  double width(const QString &text, const QFont &font) { return shaped(text, font).width; }
  // How far below a line's middle its baseline stands.
  double drop(const QString &text, const QFont &font) {
    const Line &line = shaped(text, font);
    return (line.ascent - line.descent) / 2;
  }
  // Draws `text` with its baseline's left end at `baseline`.
  void draw(QPainter &painter, const QPointF &baseline, const QString &text, const QFont &font);

 private:
  struct Line {
    QList<QGlyphRun> runs;
    double width = 0;
    double ascent = 0;
    double descent = 0;
  };
  const Line &shaped(const QString &text, const QFont &font);

  QPaintDevice &m_device;
  // The fonts met so far, a text's key naming its font by its place here:
  // a report uses three or four.
  QList<QFont> m_fonts;
  QHash<QPair<qsizetype, QString>, Line> m_lines;
};
