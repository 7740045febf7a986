// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/choice_list_view.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "core/session/choice_list.h"
#include "widgets/focus_outline.h"

ChoiceListView::ChoiceListView(const ChoiceList &list, std::function<void(int)> choose, QWidget *parent)
    : QListView(parent), m_choose(std::move(choose)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setList(list);
}

void ChoiceListView::setList(const ChoiceList &list) {
  // The model's own selection model stays: it is not set twice.
  if (m_list == &list) return;
  disconnect(m_followsList);
  // Each model comes with a selection model of its own; the view keeps the
  // old one unless told.
  QItemSelectionModel *previous = selectionModel();
  if (previous) previous->disconnect(this);
  m_list = &list;
  // The view only reads its model, editing is off; Qt's API takes a model
  // it could change, so the list's constness is set aside here alone.
  setModel(const_cast<ChoiceList *>(&list));
  delete previous;
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ChoiceListView::takeLearnerChoice);
  m_followsList = connect(&list, &ChoiceList::chosenRowChanged, this, &ChoiceListView::showChosenRow);
  showChosenRow(list.chosenRow());
}

ChoiceListView::ChoiceListView(ChoiceList &list, QWidget *parent)
    : ChoiceListView(
          list, [&list](int row) { list.chooseFromView(row); }, parent) {}

// A learner can move the choice but, as in any single-choice list box,
// cannot take it away: a view left without selection shows the list's again.
void ChoiceListView::takeLearnerChoice() {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty())
    showChosenRow(m_list->chosenRow());
  else
    m_choose(selected.first().row());
}

void ChoiceListView::showChosenRow(int row) {
  const QModelIndex index = m_list->index(row);
  if (!index.isValid()) {
    // The view's own setter: it also keeps Qt from making the first row
    // current, unchosen, when the list takes the focus.
    setCurrentIndex(QModelIndex());
    selectionModel()->clearSelection();
    return;
  }
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

bool ChoiceListView::viewportEvent(QEvent *event) {
  if (event->type() == QEvent::ToolTip) {
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.data().toString();
    const int room = viewport()->width() - visualRect(index).left();
    if (index.isValid() && fontMetrics().horizontalAdvance(text) + 2 * spacing() + 4 > room) {
      QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
      return true;
    }
  }
  return QListView::viewportEvent(event);
}

// QListView tells a screen reader that its new current row has the focus
// whenever the current row moves, even when the list has no focus, and
// when rows removed move it to an unchosen neighbour: a listener would hear
// a row read out while on a button, or one that sounds chosen and is not.
// A learner's own move chooses the row before it becomes current.
void ChoiceListView::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
  if (hasFocus() && current.row() == m_list->chosenRow())
    QListView::currentChanged(current, previous);
  else
    QAbstractItemView::currentChanged(current, previous);
}

void ChoiceListView::keyPressEvent(QKeyEvent *event) {
  QListView::keyPressEvent(event);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit entered();
}

// A list entered without a chosen row keeps no current row, though Qt
// makes the first one current. Into one with a chosen row, Qt names only
// the list; the learner hears the chosen row too, as on any move inside
// the list. Qt tells of the list's focus after this handler, so the row's
// follows from the event loop.
void ChoiceListView::focusInEvent(QFocusEvent *event) {
  QListView::focusInEvent(event);
  if (m_list->chosenRow() == -1)
    setCurrentIndex(QModelIndex());
  else if (QAccessible::isActive())
    QMetaObject::invokeMethod(this, &ChoiceListView::tellCurrentRow, Qt::QueuedConnection);
}

void ChoiceListView::tellCurrentRow() {
  if (!hasFocus() || !currentIndex().isValid() || currentIndex().row() != m_list->chosenRow()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(currentIndex().row());
  QAccessible::updateAccessibility(&focus);
}

// Without a current row Qt moves every key to the first row; End goes to
// the last.
QModelIndex ChoiceListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveEnd && !currentIndex().isValid() && m_list->count() > 0) return m_list->index(m_list->count() - 1);
  return QListView::moveCursor(action, modifiers);
}

void ChoiceListView::paintEvent(QPaintEvent *event) {
  QListView::paintEvent(event);
  if (hasFocus()) drawFocusOutline(*viewport());
}
