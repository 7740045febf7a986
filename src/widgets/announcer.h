// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>

// What a screen reader speaks without the focus moving: a widget of no
// size that paints nothing and stands in the accessibility tree as a
// notification. Each message shows it afresh under the message as its
// name, and Orca speaks a notification that appears at once, wherever the
// focus is. Qt 6.4 offers no announcement event, and Orca 43 cannot read
// the new name or description that Qt sends for the focused control.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget *parent);

  // Messages said in one turn of the event loop are heard as one: Orca
  // reads the name when the notification reaches it, by when a second
  // message would have replaced the first ("Времето изтече…", then
  // "Предадено…").
  void say(const QString &message);
  // What comes a moment after something was said, such as a server's
  // answer after the grade: said with what was said last, when that was
  // less than kRecentMs ago, as Orca may not have read it yet and would
  // then hear only this.
  void sayAfter(const QString &message);

  static constexpr int kRecentMs = 1500;

 private:
  bool m_joining = false;
  QElapsedTimer m_lastSaid;
};
