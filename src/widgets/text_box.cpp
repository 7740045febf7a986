// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text_box.h"

#include "widgets/focus_outline.h"

using namespace Qt::Literals::StringLiterals;

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTabChangesFocus(true);
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

void TextBox::setText(const QString &text) {
  m_text = text;
  QString shown = text;
  shown.replace(u"\r\n"_s, u"\n"_s);
  setPlainText(shown);
}

// A box with a text cursor shows its focus by the cursor. One without,
// the right/wrong mark, gets the outline off its edge, where its colour
// stays to be seen.
void TextBox::paintEvent(QPaintEvent *event) {
  QPlainTextEdit::paintEvent(event);
  if (hasFocus() && textInteractionFlags() == Qt::NoTextInteraction) drawFocusOutline(*viewport(), 3);
}

// The text box repaints only its text cursor as the focus comes and goes;
// the outline needs the whole box.
void TextBox::focusInEvent(QFocusEvent *event) {
  QPlainTextEdit::focusInEvent(event);
  viewport()->update();
}

void TextBox::focusOutEvent(QFocusEvent *event) {
  QPlainTextEdit::focusOutEvent(event);
  viewport()->update();
}
