#include "widgets/focus_outline.h"

#include <QPainter>
#include <QWidget>

// The line keeps off the edge, where the mark shows its colour.
void drawFocusOutline(QWidget &surface) {
  QPainter painter(&surface);
  painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(surface.rect().adjusted(4, 4, -5, -5));
}
