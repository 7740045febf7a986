#include "widgets/twips_layout.h"

#include <QWidget>

#include "core/numbers.h"

void placeInTwips(QWidget &widget, int left, int top, int width, int height) {
  widget.setGeometry(twipsRect(left, top, width, height));
}

void describe(QWidget &widget, const QString &name, const QString &tooltip) {
  if (!tooltip.isEmpty()) widget.setToolTip(tooltip);
  widget.setAccessibleName(name);
}
