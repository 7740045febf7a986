// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/focus_outline.h"

#include <QPainter>
#include <QWidget>

void drawFocusOutline(QWidget &surface, int inset) {
  QPainter painter(&surface);
  painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // The 2-pixel pen straddles the rectangle's edge. On a 100×50 surface with inset 3, the
  // rectangle runs from (4,4) with size 92×42.
  painter.drawRect(surface.rect().adjusted(1 + inset, 1 + inset, -1 - inset, -1 - inset));
}
