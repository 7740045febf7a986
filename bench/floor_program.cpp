// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QWidget>

#include "floor_window.h"

// The floor window as a program of its own, linked with Qt Widgets and
// the embedded quiz's texts alone: what the program's whole start-up on
// an X server is measured against. It runs until it is stopped.
int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  const std::unique_ptr<QWidget> window = floorWindow();
  window->show();
  return QApplication::exec();
}
