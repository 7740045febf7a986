// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor_window.h"

#include <QCollator>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <algorithm>

#include "core/model/embedded_content.h"

namespace {

// Sorts a copy of the texts with a case-insensitive Bulgarian collator, used directly as the
// comparator, so the caller's list is left as it is. The model is parented to the view and the
// view to `parent`, so both are freed with the window. An empty list gives an empty view.
QListView *sortedList(const QStringList &texts, QWidget &parent) {
  QCollator collator(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  QStringList sorted = texts;
  std::sort(sorted.begin(), sorted.end(), collator);
  auto *view = new QListView(&parent);
  view->setModel(new QStringListModel(sorted, view));
  return view;
}

}  // namespace

// Every widget is parented, directly or through `client`, to the returned main window, so
// destroying the pointer frees them all.
std::unique_ptr<QWidget> floorWindow() {
  auto window = std::make_unique<QMainWindow>();
  auto *client = new QWidget(window.get());
  client->setFixedSize(791, 467);
  client->setFont(QFont(QStringLiteral("Times New Roman"), 12));
  window->setCentralWidget(client);
  window->menuBar()->addAction(QStringLiteral("&Exit"));
  window->menuBar()->addAction(QStringLiteral("&Color"));
  QStringList phrases, meanings;
  // Phrases and meanings are gathered in item order but sorted separately, so their rows no longer
  // pair up.
  for (const QuizItem &item : embeddedContent().items) {
    phrases << item.phrase;
    meanings << item.meaning;
  }
  sortedList(phrases, *client)->setGeometry(8, 32, 276, 137);
  sortedList(meanings, *client)->setGeometry(291, 32, 438, 137);
  sortedList({}, *client)->setGeometry(56, 176, 625, 99);
  const char16_t *captions[] = {u"Избрах", u"Върни", u"Оцени", u"Обясни"};
  for (int i = 0; i < 4; ++i) {
    auto *button = new QPushButton(QString::fromUtf16(captions[i]), client);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: #ff8000; }"));
    // Buttons sit 150 pixels apart: x is 80, 230, 380 and 530.
    button->setGeometry(80 + 150 * i, 280, 81, 25);
  }
  (new QLabel(QStringLiteral("Оставащи:"), client))->setGeometry(296, 0, 97, 25);
  (new QPlainTextEdit(embeddedContent().instructions, client))->setGeometry(120, 312, 609, 129);
  (new QPlainTextEdit(client))->setGeometry(696, 208, 33, 33);
  (new QLabel(client))->setGeometry(8, 312, 105, 89);
  return window;
}
