// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

// Sorts the class table by any column, the row of the class's shares
// always last: names in Bulgarian alphabetical order, numbers, percents
// and dates by their values.
class ClassTableSortModel : public QSortFilterProxyModel {
 public:
  explicit ClassTableSortModel(QObject *parent = nullptr);

  // The role that marks the share row, and the role of a cell's value.
  static constexpr int kShareRowRole = Qt::UserRole + 1;
  static constexpr int kValueRole = Qt::UserRole + 2;

 protected:
  bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

 private:
  QCollator m_collator;
};
