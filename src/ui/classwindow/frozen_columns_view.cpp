// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/classwindow/frozen_columns_view.h"

#include <QHeaderView>
#include <QScrollBar>

FrozenColumnsView::FrozenColumnsView(QWidget *parent) : QTableView(parent), m_frozen(new QTableView(this)) {
  // The cover takes no focus and is no part of the accessible tree's
  // order: the table below it has the same cells.
  m_frozen->setFocusPolicy(Qt::NoFocus);
  // Without a frame of its own its cells lie exactly over the table's.
  m_frozen->setFrameShape(QFrame::NoFrame);
  m_frozen->setAccessibleName(QStringLiteral("Имена"));
  m_frozen->verticalHeader()->hide();
  m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_frozen->setVerticalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  setHorizontalScrollMode(ScrollPerPixel);
  viewport()->stackUnder(m_frozen);
  m_frozen->hide();
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
    if (column < m_count) {
      m_frozen->setColumnWidth(column, width);
      placeFrozen();
    }
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int row, int, int height) { m_frozen->setRowHeight(row, height); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(), &QScrollBar::setValue);
  connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  // A click on a frozen heading sorts as one on the table's own would.
  connect(m_frozen->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    const bool again = horizontalHeader()->sortIndicatorSection() == column;
    const Qt::SortOrder order = horizontalHeader()->sortIndicatorOrder();
    sortByColumn(column, again && order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
  });
  connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, m_frozen->horizontalHeader(),
          &QHeaderView::setSortIndicator);
  m_frozen->horizontalHeader()->setSortIndicatorShown(true);
  m_frozen->horizontalHeader()->setSectionsClickable(true);
}

void FrozenColumnsView::setModel(QAbstractItemModel *model) {
  QTableView::setModel(model);
  m_frozen->setModel(model);
  m_frozen->setSelectionModel(selectionModel());
  connect(model, &QAbstractItemModel::modelReset, this, [this] { setFrozenColumns(m_count); });
  connect(model, &QAbstractItemModel::layoutChanged, this, [this] { setFrozenColumns(m_count); });
}

void FrozenColumnsView::setFrozenColumns(int count) {
  m_count = count;
  if (!model()) return;
  for (int column = 0; column < model()->columnCount(); ++column) {
    m_frozen->setColumnHidden(column, column >= count);
    if (column < count) m_frozen->setColumnWidth(column, columnWidth(column));
  }
  for (int row = 0; row < model()->rowCount(); ++row) m_frozen->setRowHeight(row, rowHeight(row));
  m_frozen->setVisible(count > 0 && model()->columnCount() > count);
  placeFrozen();
}

void FrozenColumnsView::resizeEvent(QResizeEvent *event) {
  QTableView::resizeEvent(event);
  placeFrozen();
}

int FrozenColumnsView::frozenWidth() const {
  int width = 0;
  for (int column = 0; column < m_count && model() && column < model()->columnCount(); ++column)
    width += columnWidth(column);
  return width;
}

void FrozenColumnsView::placeFrozen() {
  m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
  m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                        viewport()->height() + horizontalHeader()->height());
}

// Qt scrolls to every new current cell: a frozen one is always in sight
// across, so only its row is scrolled to; any other is brought out from
// under the cover.
void FrozenColumnsView::scrollTo(const QModelIndex &index, ScrollHint hint) {
  const int across = horizontalScrollBar()->value();
  QTableView::scrollTo(index, hint);
  if (index.column() < m_count) {
    horizontalScrollBar()->setValue(across);
    return;
  }
  if (const int covered = frozenWidth() - visualRect(index).left(); covered > 0)
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}
