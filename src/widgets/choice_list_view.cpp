#include "widgets/choice_list_view.h"

#include <QHelpEvent>
#include <QToolTip>

#include "core/session/choice_list.h"

ChoiceListView::ChoiceListView(const ChoiceList &list, std::function<void(int)> choose,
                               QWidget *parent)
    : QListView(parent), m_choose(std::move(choose)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setList(list);
}

void ChoiceListView::setList(const ChoiceList &list) {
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
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ChoiceListView::takeLearnerChoice);
  m_followsList = connect(&list, &ChoiceList::chosenRowChanged, this, &ChoiceListView::showChosenRow);
  showChosenRow(list.chosenRow());
}

ChoiceListView::ChoiceListView(ChoiceList &list, QWidget *parent)
    : ChoiceListView(list, [&list](int row) { list.chooseFromView(row); }, parent) {}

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
