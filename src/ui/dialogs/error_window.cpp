// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/error_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// Shows every problem, one per line, in a read-only text the user can select and copy from. Its
// single Close button rejects the dialog.
ErrorWindow::ErrorWindow(const QStringList &problems, QWidget *parent) : QDialog(parent) {
  setWindowTitle(u"Zorva - тестът не може да се отвори"_s);
  auto *heading = new QLabel(u"Тестовият файл има грешки. Поправете ги и отворете файла отново:"_s, this);
  heading->setWordWrap(true);

  auto *list = new QPlainTextEdit(problems.join(u'\n'), this);
  list->setObjectName(u"problemList"_s);
  list->setReadOnly(true);
  // A long message wraps, so it is read without scrolling; copied, each
  // problem is still one line.
  list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves on to the Close button instead of typing a tab, so the keyboard can leave the list.
  list->setTabChangesFocus(true);
  list->setAccessibleName(u"Грешки в тестовия файл"_s);
  // The buddy ties the heading to the list as its label.
  heading->setBuddy(list);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(u"Затвори"_s);
  // Close and Escape both end the dialog through reject.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(list);
  layout->addWidget(buttons);
  resize(760, 360);
  // Focus starts in the list, so the problems are what the user meets first.
  list->setFocus();
}
