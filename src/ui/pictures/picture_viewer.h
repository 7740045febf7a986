// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class OuterSizeKeeper;
class PictureBox;

// The enlarged view of an item's picture: a small tool window of its own,
// titled as the quiz, that shows the picture at its natural size, or
// smaller to fit the screen. Esc closes it.
// Its outer size is the picture's and 100 by 250 twips more, frame
// included, as long as the frame fits in that margin.
class PictureViewer : public QWidget {
  Q_OBJECT

 public:
  PictureViewer();

  // The window's title, as screen readers read it too.
  void setTitle(const QString &title);
  void showPicture(const QImage &picture);
  // Outer size of the window, frame included, in twips.
  QSize outerSizeInTwips() const;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  PictureBox *m_display = nullptr;
  OuterSizeKeeper *m_outerSize = nullptr;
};
