// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/twips_layout.h"

#include <QLayout>
#include <QMainWindow>
#include <QWidget>

#include "core/model/numbers.h"
#include "widgets/palette_colours.h"

void placeInTwips(QWidget &widget, int left, int top, int width, int height) {
  // The geometry is relative to the parent, so left and top count from the parent's client corner.
  widget.setGeometry(twipsRect(left, top, width, height));
}

void describe(QWidget &widget, const QString &name, const QString &tooltip) {
  // An empty tooltip leaves any earlier one in place. The name is set even when empty.
  if (!tooltip.isEmpty()) widget.setToolTip(tooltip);
  widget.setAccessibleName(name);
}

QWidget *makeClientArea(QMainWindow &window, int width, int height, const QColor &background, const QFont &font) {
  auto *client = new QWidget(&window);
  client->setFixedSize(twipsToPixels(width), twipsToPixels(height));
  window.setCentralWidget(client);
  setBackground(*client, background);
  client->setFont(font);
  // The fixed client size, together with this constraint on the main window's own layout, makes
  // the window exactly as large as its contents.
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  return client;
}
