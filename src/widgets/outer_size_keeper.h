// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

// Keeps a window's outer size, frame included, at what it should be. Until
// a window is shown the window system may not tell its frame; the keeper
// sizes the window at once with the frame known so far and again whenever
// the frame turns out different.
class OuterSizeKeeper : public QObject {
  Q_OBJECT

 public:
  // `apply` sizes the window's inside so that, with a frame of the given
  // extra width and height, the outside comes out right.
  OuterSizeKeeper(QWidget &window, std::function<void(QSize frame)> apply);

  // Sizes the window now, with the frame as known.
  void apply();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QSize frame() const;

  QWidget &m_window;
  std::function<void(QSize)> m_apply;
  QSize m_applied{-1, -1};
};
