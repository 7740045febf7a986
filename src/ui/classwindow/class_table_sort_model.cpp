// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/classwindow/class_table_sort_model.h"

ClassTableSortModel::ClassTableSortModel(QObject *parent)
    : QSortFilterProxyModel(parent), m_collator(QLocale(QLocale::Bulgarian, QLocale::Bulgaria)) {
  setSortRole(kValueRole);
}

// Descending order asks lessThan(right, left): the share row answers by
// the order, so that it stays below every learner either way.
bool ClassTableSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const {
  if (left.data(kShareRowRole).toBool()) return sortOrder() == Qt::DescendingOrder;
  if (right.data(kShareRowRole).toBool()) return sortOrder() == Qt::AscendingOrder;
  const QVariant a = left.data(kValueRole);
  const QVariant b = right.data(kValueRole);
  if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
    return m_collator.compare(a.toString(), b.toString()) < 0;
  return QVariant::compare(a, b) == QPartialOrdering::Less;
}
