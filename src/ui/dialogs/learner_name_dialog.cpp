// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/learner_name_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "widgets/announcer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QLineEdit *field(const QString &name, const QString &caption, QWidget *parent) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setAccessibleName(QString(caption).remove(u'&'));
  edit->setMaxLength(100);
  return edit;
}

// "12. Иван Петров", as the register lists the learner.
QString shownMember(const ClassMember &member) {
  return member.number ? u"%1. %2"_s.arg(member.number).arg(member.name) : member.name;
}

// Moves from the name's field into the list with the arrow keys, as a
// combo box would, onto the first name left. The list has no current
// name before: a list view tells the screen reader of every change of
// its current item as a move of the focus, which would take Orca away
// from the field the learner types in.
class ArrowsIntoList : public QObject {
 public:
  ArrowsIntoList(QListWidget *list, QObject *parent) : QObject(parent), m_list(list) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if ((key != Qt::Key_Down && key != Qt::Key_Up) || m_list->count() == 0) return false;
    m_list->setFocus(Qt::OtherFocusReason);
    m_list->setCurrentRow(0);
    return true;
  }

 private:
  QListWidget *m_list;
};

}  // namespace

LearnerNameDialog::LearnerNameDialog(QWidget *parent, const ClassList &classList)
    : QDialog(parent), m_classList(classList) {
  setWindowTitle(u"Кой реши теста?"_s);
  auto *form = new QFormLayout(this);
  const QString nameCaption = u"&Име и фамилия:"_s;
  const QString classCaption = u"&Клас (по желание):"_s;
  m_name = field(u"learnerName"_s, nameCaption, this);
  m_class = field(u"learnerClass"_s, classCaption, this);
  form->addRow(nameCaption, m_name);
  if (!m_classList.members.isEmpty()) buildClassList();
  form->addRow(classCaption, m_class);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_accept = buttons->button(QDialogButtonBox::Ok);
  m_accept->setText(u"Напред"_s);
  buttons->button(QDialogButtonBox::Cancel)->setText(u"Отказ"_s);
  m_accept->setEnabled(false);
  connect(m_name, &QLineEdit::textChanged, this, &LearnerNameDialog::enableAccept);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  m_name->setFocus();
}

void LearnerNameDialog::buildClassList() {
  auto *form = static_cast<QFormLayout *>(layout());
  m_names = new QListWidget(this);
  m_names->setObjectName(u"classListNames"_s);
  m_names->setAccessibleName(u"Ученици от списъка на класа"_s);
  narrow({});
  form->addRow(u"&Списък на класа:"_s, m_names);
  static_cast<QLabel *>(form->labelForField(m_names))->setBuddy(m_names);
  m_why = new QLabel(this);
  m_why->setObjectName(u"learnerNameProblem"_s);
  m_why->setWordWrap(true);
  m_why->hide();
  form->addRow(m_why);
  m_announcer = new Announcer(this);
  m_name->installEventFilter(new ArrowsIntoList(m_names, this));
  // Tab goes as the form reads: the name, the list, the class.
  setTabOrder(m_name, m_names);
  setTabOrder(m_names, m_class);
  connect(m_name, &QLineEdit::textEdited, this, &LearnerNameDialog::narrow);
  connect(m_names, &QListWidget::itemActivated, this, &LearnerNameDialog::accept);
  connect(m_names, &QListWidget::currentItemChanged, this, &LearnerNameDialog::enableAccept);
}

// "Напред" is on once there is a name to take: typed, or picked in the
// list with a click or the arrows.
void LearnerNameDialog::enableAccept() {
  m_accept->setEnabled(!m_name->text().trimmed().isEmpty() || (m_names && m_names->currentItem()));
}

// The names left are the list's only items, each holding its place on
// the class list: a screen reader counts a list view's hidden rows with
// the shown ones and would read another name than the one current.
void LearnerNameDialog::narrow(const QString &typed) {
  const QString key = ClassList::keyOf(typed);
  m_names->clear();
  for (qsizetype place = 0; place < m_classList.members.size(); ++place) {
    const ClassMember &member = m_classList.members.at(place);
    if (!ClassList::keyOf(member.name).contains(key)) continue;
    auto *item = new QListWidgetItem(shownMember(member), m_names);
    item->setData(Qt::UserRole, int(place));
  }
  if (m_why) m_why->hide();
}

const ClassMember *LearnerNameDialog::chosenMember() {
  // A name picked in the list, a name typed whole, or the one name left
  // by what was typed.
  const auto memberOf = [this](const QListWidgetItem *item) {
    return &m_classList.members.at(item->data(Qt::UserRole).toInt());
  };
  // The name picked stays picked when the focus leaves the list for
  // "Напред"; typing empties the list, and the pick with it.
  if (m_names->currentItem()) return memberOf(m_names->currentItem());
  if (const ClassMember *typed = m_classList.memberNamed(m_name->text())) return typed;
  if (m_names->count() == 1 && !m_name->text().trimmed().isEmpty()) return memberOf(m_names->item(0));
  m_why->setText(m_names->count() == 0 ? u"Името „%1“ не е в списъка на класа: изберете своето име от списъка."_s.arg(
                                             m_name->text().simplified())
                                       : u"Изберете своето име от списъка: със стрелка надолу и Enter."_s);
  m_why->show();
  m_announcer->say(m_why->text());
  return nullptr;
}

void LearnerNameDialog::accept() {
  if (m_names) {
    m_chosen = chosenMember();
    if (!m_chosen) return;
    m_name->setText(m_chosen->name);
  }
  QDialog::accept();
}

void LearnerNameDialog::setLearnerName(const LearnerName &learner) {
  m_name->setText(learner.name);
  m_class->setText(learner.schoolClass);
  m_name->selectAll();
  if (m_names) narrow(learner.name);
}

LearnerName LearnerNameDialog::learnerName() const {
  LearnerName learner{m_name->text().trimmed(), m_class->text().trimmed()};
  if (m_chosen) {
    learner.number = m_chosen->number;
    learner.id = m_chosen->id;
  }
  return learner;
}
