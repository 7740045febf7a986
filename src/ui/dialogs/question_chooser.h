// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QListWidget;

// Offers the matching questions of a file by name; the learner picks one
// with the mouse or the arrow keys and Enter.
class QuestionChooser : public QDialog {
  Q_OBJECT

 public:
  explicit QuestionChooser(const QStringList &names, QWidget *parent = nullptr);

  // The row of the chosen question.
  int chosen() const;

 private:
  QListWidget *m_names = nullptr;
};
