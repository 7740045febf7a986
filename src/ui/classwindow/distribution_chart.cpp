// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/classwindow/distribution_chart.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

DistributionChart::DistributionChart(QWidget *parent) : QWidget(parent) {
  setObjectName(u"distributionChart"_s);
  setAccessibleName(u"Разпределение на резултатите"_s);
}

void DistributionChart::setBars(const QList<ClassReport::Bar> &bars) {
  m_bars = bars;
  QStringList counts;
  for (const ClassReport::Bar &bar : bars) counts << u"%1: %2"_s.arg(bar.label).arg(bar.learners);
  setAccessibleDescription(counts.join(u", "_s));
  update();
}

QSize DistributionChart::sizeHint() const {
  const int line = fontMetrics().height();
  return {fontMetrics().horizontalAdvance(u"Много добър 5"_s) * 5 + 40, line * 7};
}

void DistributionChart::paintEvent(QPaintEvent *) {
  if (m_bars.isEmpty()) return;
  QPainter painter(this);
  const int line = fontMetrics().height();
  // foot leaves a line under the bars for their labels plus 4 px, and top leaves a line over the
  // tallest bar for its count.
  const int foot = height() - line - 4;
  const int top = line + 2;
  // slot is a double so each bar's left edge, int(i * slot), is rounded on its own; a rounded
  // integer width would add up its error across the bars.
  const double slot = double(width()) / m_bars.size();
  // most starts at 1, so when no bar has any learners the division below is by 1 and every bar is
  // drawn 0 px high.
  int most = 1;
  for (const ClassReport::Bar &bar : m_bars) most = std::max(most, bar.learners);
  for (qsizetype i = 0; i < m_bars.size(); ++i) {
    const int x = int(i * slot);
    // Heights scale to the largest bar in integer arithmetic, multiplied before dividing: an area
    // of 100 px, most 8 and a bar of 3 gives 300 / 8 = 37 px.
    const int barHeight = (foot - top) * m_bars.at(i).learners / most;
    // Each bar fills the middle half of its slot, a quarter of the slot left free on either side.
    painter.fillRect(QRect(x + int(slot * 0.25), foot - barHeight, int(slot * 0.5), barHeight), palette().highlight());
    painter.setPen(palette().windowText().color());
    painter.drawText(QRect(x, foot - barHeight - line, int(slot), line), Qt::AlignCenter,
                     QString::number(m_bars.at(i).learners));
    painter.drawText(QRect(x, foot + 2, int(slot), line), Qt::AlignCenter, m_bars.at(i).label);
  }
  painter.drawLine(0, foot, width(), foot);
}
