// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/palette_colours.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QPalette>
#include <QWidget>

// Lists and text boxes paint their background in the Base role, windows and
// labels in the Window role; only that role changes, so the children of a
// window keep their own defaults.
void setBackground(QWidget &widget, const QColor &colour) {
  QPalette palette = widget.palette();
  const bool textField = qobject_cast<QAbstractScrollArea *>(&widget) != nullptr;
  palette.setColor(textField ? QPalette::Base : QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(!textField);
}

void setTextColour(QWidget &widget, const QColor &colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget.setPalette(palette);
}
