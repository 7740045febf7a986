// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

// A table whose first columns stay in sight while the rest scroll
// sideways: a second view of the same model, showing only them, lies over
// the table's left edge and follows its rows, widths and sorting. The
// table itself keeps every column, so the keyboard and a screen reader
// go through the whole row as before.
class FrozenColumnsView : public QTableView {
 public:
  explicit FrozenColumnsView(QWidget *parent = nullptr);

  void setModel(QAbstractItemModel *model) override;
  // Keeps columns 0 to `count` - 1 in sight; 0 for none.
  void setFrozenColumns(int count);

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

 private:
  void placeFrozen();
  int frozenWidth() const;

  QTableView *m_frozen;
  int m_count = 0;
};
