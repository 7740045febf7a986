// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/session/learner_name.h"

class QLineEdit;
class QPushButton;

// Asks who takes the quiz, before the result is handed in, saved or
// printed: a name, which must not be blank, and a class, which may.
class LearnerNameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LearnerNameDialog(QWidget *parent = nullptr);

  // Fills the fields with what the learner typed before, to be corrected.
  void setLearnerName(const LearnerName &learner);

  LearnerName learnerName() const;

 private:
  QLineEdit *m_name = nullptr;
  QLineEdit *m_class = nullptr;
  QPushButton *m_accept = nullptr;
};
