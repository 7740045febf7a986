// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/focus_outline.h"
#include "widgets/palette_colours.h"

PictureBox::PictureBox(QWidget *parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // StrongFocus lets Tab and a click give the box the focus, which the key handling below needs.
  setFocusPolicy(Qt::StrongFocus);
  // The background is the palette's button colour, read once at construction.
  setBackground(*this, palette().color(QPalette::Button));
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event) {
  // Only a left-button release inside the box counts, so dragging off the box before letting go
  // gives no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
    // Space, Return and the keypad's Enter act as a click; any other key goes on to QLabel's
    // handling.
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit clicked();
      break;
    default:
      QLabel::keyPressEvent(event);
  }
}

void PictureBox::paintEvent(QPaintEvent *event) {
  QLabel::paintEvent(event);
  // The outline is drawn after the label has painted its picture, so it lies on top of it.
  if (hasFocus()) drawFocusOutline(*this);
}
