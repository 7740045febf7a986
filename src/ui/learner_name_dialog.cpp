// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/learner_name_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The object name lets the field be found by name; the accessible name is the caption without its
// &, so a screen reader does not read the shortcut mark; at most 100 characters can be typed.
QLineEdit *field(const QString &name, const QString &caption, QWidget *parent) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // The copy is needed because remove() changes the string in place and `caption` is const.
  edit->setAccessibleName(QString(caption).remove(u'&'));
  edit->setMaxLength(100);
  return edit;
}

}  // namespace

LearnerNameDialog::LearnerNameDialog(QWidget *parent) : QDialog(parent) {
  setWindowTitle(u"Кой реши теста?"_s);
  auto *form = new QFormLayout(this);
  const QString nameCaption = u"&Име и фамилия:"_s;
  const QString classCaption = u"&Клас (по желание):"_s;
  m_name = field(u"learnerName"_s, nameCaption, this);
  m_class = field(u"learnerClass"_s, classCaption, this);
  // QFormLayout makes the label from the caption and sets the field as its buddy, so Alt with the
  // marked letter moves to the field.
  form->addRow(nameCaption, m_name);
  form->addRow(classCaption, m_class);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_accept = buttons->button(QDialogButtonBox::Ok);
  m_accept->setText(u"Напред"_s);
  buttons->button(QDialogButtonBox::Cancel)->setText(u"Отказ"_s);
  // Off until the name holds something other than blanks; the lambda checks again on each change,
  // and setLearnerName's setText triggers it too, so a name typed before turns the button on.
  m_accept->setEnabled(false);
  connect(m_name, &QLineEdit::textChanged, this,
          [this](const QString &text) { m_accept->setEnabled(!text.trimmed().isEmpty()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  m_name->setFocus();
}

void LearnerNameDialog::setLearnerName(const LearnerName &learner) {
  m_name->setText(learner.name);
  m_class->setText(learner.schoolClass);
  // With the whole name selected, typing replaces it, while Enter takes it as it stands.
  m_name->selectAll();
}

LearnerName LearnerNameDialog::learnerName() const {
  // Both are trimmed, so spaces typed around them are never kept; the class may come back empty.
  return LearnerName{m_name->text().trimmed(), m_class->text().trimmed()};
}
