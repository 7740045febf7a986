#include "widgets/text_box.h"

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
