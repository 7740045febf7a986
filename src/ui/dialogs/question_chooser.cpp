// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/question_chooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QuestionChooser::QuestionChooser(const QStringList &names, QWidget *parent) : QDialog(parent) {
  setWindowTitle(u"Zorva - избор на тест"_s);
  auto *heading = new QLabel(u"Файлът има няколко теста. Изберете &теста:"_s, this);

  m_names = new QListWidget(this);
  m_names->setObjectName(u"questionList"_s);
  m_names->addItems(names);
  // Row 0 is current from the start, so Enter or "Започни" without moving picks the first
  // question; an empty list leaves no current row.
  m_names->setCurrentRow(0);
  m_names->setAccessibleName(u"Тестове във файла"_s);
  // The buddy lets the letter marked with & in the heading, pressed with Alt, move the focus to
  // the list.
  heading->setBuddy(m_names);
  // itemActivated comes with a double click or Enter on an item, so either one accepts the dialog
  // without the button.
  connect(m_names, &QListWidget::itemActivated, this, &QDialog::accept);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(u"Започни"_s);
  buttons->button(QDialogButtonBox::Cancel)->setText(u"Отказ"_s);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(m_names);
  layout->addWidget(buttons);
  m_names->setFocus();
}

// Meant to be read after exec(): the row current when the dialog closed, or -1 when no row is
// current, as with an empty list.
int QuestionChooser::chosen() const { return m_names->currentRow(); }
