// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// Tells the teacher or learner why a quiz file cannot be run: one line per
// problem, "FILE:LINE: message", to be read, selected and copied.
class ErrorWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ErrorWindow(const QStringList &problems, QWidget *parent = nullptr);
};
