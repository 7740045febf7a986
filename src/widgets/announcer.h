// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

 private:
  bool m_joining = false;
};
