// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A picture box: shows its picture at the top left corner. The learner can
// click it, or press Space or Enter while it has the focus.
class PictureBox : public QLabel {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget *parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
};
