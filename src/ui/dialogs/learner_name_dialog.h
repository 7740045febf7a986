// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/model/class_list.h"
#include "core/session/learner_name.h"

class Announcer;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Asks who takes the quiz, before the result is handed in, saved or
// printed: a name, which must not be blank, and a class, which may. With
// the teacher's class list, the name is picked from it: typing narrows the
// list, and a name that is not on it is not taken.
class LearnerNameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LearnerNameDialog(QWidget *parent = nullptr, const ClassList &classList = {});

  // Fills the fields with what the learner typed before, to be corrected.
  void setLearnerName(const LearnerName &learner);

  LearnerName learnerName() const;

  void accept() override;

 private:
  void buildClassList();
  // Shows only the names that hold the typed text.
  void narrow(const QString &typed);
  void enableAccept();
  // The member a press of Enter takes, or nullptr, with the reason shown.
  const ClassMember *chosenMember();

  ClassList m_classList;
  QLineEdit *m_name = nullptr;
  QLineEdit *m_class = nullptr;
  QListWidget *m_names = nullptr;
  QLabel *m_why = nullptr;
  // Says why a name is not taken, as Orca says any new message.
  Announcer *m_announcer = nullptr;
  QPushButton *m_accept = nullptr;
  const ClassMember *m_chosen = nullptr;
};
