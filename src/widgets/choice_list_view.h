// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <functional>

class ChoiceList;

// A list on screen: shows a ChoiceList and the choices made in code, and
// hands the learner's choices to `choose`, which the list's owner routes to
// the list. A row too long for the list shows in
// full as the tooltip of that row; elsewhere the list's own tooltip shows.
//
// While the list has no chosen row the view has no current row either, so
// that its keyboard cursor never rests on a row that looks or sounds
// chosen; the first arrow key or Home then chooses the first row, End the
// last.
class ChoiceListView : public QListView {
  Q_OBJECT

 public:
  ChoiceListView(const ChoiceList &list, std::function<void(int)> choose, QWidget *parent = nullptr);
  // A list of the caller's own, which takes the choices itself.
  explicit ChoiceListView(ChoiceList &list, QWidget *parent = nullptr);

  // Shows another list, whose choices go to the same `choose`: the list
  // shown before may be destroyed once this returns.
  void setList(const ChoiceList &list);

 signals:
  // Enter or Return pressed in the list.
  void entered();

 protected:
  bool viewportEvent(QEvent *event) override;
  void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void showChosenRow(int row);
  void takeLearnerChoice();
  void tellCurrentRow();

  const ChoiceList *m_list = nullptr;
  std::function<void(int)> m_choose;
  QMetaObject::Connection m_followsList;
};
