// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// A list of which one row can be chosen: the phrase lists, the recorded
// pairs and the dialog's font lists are all made of it. Each row shows a
// text and carries a key, the number of what it stands for.
//
// The rules the windows rely on:
//  - insert and remove never emit chosen(); a chosen row follows its row when
//    rows are inserted or removed before it, and is lost (-1) when its own
//    row is removed;
//  - choose() of a row other than the chosen one emits chosen() at once,
//    before it returns, so whatever listens runs nested inside the caller;
//    choosing the chosen row, or a row outside the list, does nothing;
//  - a sorted list keeps its rows in Bulgarian alphabetical order, without
//    regard to case, the empty text first; a new row goes after the rows
//    equal to it;
//  - a ranked list keeps its rows in the order of the ranks of their keys,
//    so a row taken out and put back returns to its place.
class ChoiceList : public QAbstractListModel {
  Q_OBJECT

 public:
  enum class Order { Unsorted, Sorted };

  explicit ChoiceList(Order order = Order::Unsorted, QObject *parent = nullptr);

  // Orders the list by the rank each key has in `rankOfKey` instead of by
  // text; set while the list is empty.
  void rankByKey(const QList<int> &rankOfKey);

  int count() const { return int(m_rows.size()); }
  // The text and key of a row; the empty text and -1 outside the list.
  QString text(int row) const;
  int key(int row) const;
  // The first row with `key`, or -1.
  int rowOfKey(int key) const;
  QStringList texts() const;

  // Inserts a row, at its sorted place or at the end; returns its row.
  // `spoken`, when given, is what a screen reader reads for the row
  // instead of its text.
  int insert(const QString &text, int key = -1, const QString &spoken = {});
  void setSpoken(int row, const QString &spoken);
  void remove(int row);

  int chosenRow() const { return m_chosen; }
  void choose(int row);
  // A row the learner chose on a view of this list. Ignored while the list
  // itself is moving rows, when the view only echoes that change.
  void chooseFromView(int row);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;

 signals:
  // Another row was chosen, by code or by the learner.
  void chosen(int row);
  // The chosen row moved or was lost because rows came or went.
  void chosenRowChanged(int row);

 private:
  struct Row {
    QString text;
    int key;
    QString spoken;
  };

  int sortedPosition(const QString &text) const;
  int rankedPosition(int key) const;
  void setChosen(int row);

  QList<Row> m_rows;
  int m_chosen = -1;
  bool m_sorted;
  QList<int> m_rankOfKey;
  bool m_moving = false;
};

// Bulgarian alphabetical order, blind to case: the one collator of the
// program.
class QCollator;
const QCollator &bulgarianCollator();
