// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/outer_size_keeper.h"

#include <QEvent>
#include <QWidget>

OuterSizeKeeper::OuterSizeKeeper(QWidget &window, std::function<void(QSize)> apply)
    : QObject(&window), m_window(window), m_apply(std::move(apply)) {
  window.installEventFilter(this);
}

QSize OuterSizeKeeper::frame() const { return m_window.frameGeometry().size() - m_window.geometry().size(); }

void OuterSizeKeeper::apply() {
  m_applied = frame();
  m_apply(m_applied);
}

// The frame becomes known when the window system has framed the window:
// an X11 window manager moves it into its frame, a Wayland window draws its
// own frame before it is painted the next time.
bool OuterSizeKeeper::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::UpdateRequest:
      if (frame() != m_applied) apply();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
