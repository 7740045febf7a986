// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/choice_list.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

// Built once, on the first call, as a function-local static, and shared from then on; case is
// ignored when it compares.
const QCollator &bulgarianCollator() {
  static const QCollator collator = [] {
    QCollator bulgarian(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    bulgarian.setCaseSensitivity(Qt::CaseInsensitive);
    return bulgarian;
  }();
  return collator;
}

ChoiceList::ChoiceList(Order order, QObject *parent) : QAbstractListModel(parent), m_sorted(order == Order::Sorted) {}

QString ChoiceList::text(int row) const { return row >= 0 && row < count() ? m_rows.at(row).text : QString(); }

int ChoiceList::key(int row) const { return row >= 0 && row < count() ? m_rows.at(row).key : -1; }

int ChoiceList::rowOfKey(int key) const {
  for (int row = 0; row < count(); ++row)
    if (m_rows.at(row).key == key) return row;
  return -1;
}

QStringList ChoiceList::texts() const {
  QStringList texts;
  texts.reserve(count());
  for (const Row &row : m_rows) texts << row.text;
  return texts;
}

// Rows equal to the new text stay before it.
int ChoiceList::sortedPosition(const QString &text) const {
  // A binary search for the first row that does not go before `text`, so it relies on the rows
  // already standing in this order. Empty rows always go before, and before an empty text only
  // they do: with rows "", "а", "б", inserting "а" returns 2 and inserting "" returns 1.
  const QCollator &collator = bulgarianCollator();
  auto goesBefore = [&collator, &text](const Row &row) {
    return row.text.isEmpty() || (!text.isEmpty() && collator.compare(row.text, text) <= 0);
  };
  int low = 0;
  int high = count();
  while (low < high) {
    const int middle = (low + high) / 2;
    if (goesBefore(m_rows.at(middle)))
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

void ChoiceList::rankByKey(const QList<int> &rankOfKey) { m_rankOfKey = rankOfKey; }

int ChoiceList::rankedPosition(int key) const {
  // A key with no rank counts as -1. upper_bound finds the first row whose key ranks above this
  // one, so with ranks {2, 0, 1} and rows of keys 1 and 0, key 2 (rank 1) goes to row 1.
  const int rank = m_rankOfKey.value(key, -1);
  const auto after = std::upper_bound(m_rows.cbegin(), m_rows.cend(), rank, [this](int value, const Row &row) {
    return value < m_rankOfKey.value(row.key, -1);
  });
  return int(after - m_rows.cbegin());
}

int ChoiceList::insert(const QString &text, int key, const QString &spoken) {
  // Ranks, once set, take the place of the sorted order; an unsorted list without ranks appends.
  const int row = !m_rankOfKey.isEmpty() ? rankedPosition(key) : m_sorted ? sortedPosition(text) : count();
  // m_moving makes chooseFromView ignore the choices a view reports while the rows shift.
  m_moving = true;
  beginInsertRows(QModelIndex(), row, row);
  m_rows.insert(row, Row{text, key, spoken});
  endInsertRows();
  m_moving = false;
  // setChosen rather than choose, so an insert emits chosenRowChanged but never chosen(); a chosen
  // row of -1 never moves, since row is at least 0.
  if (m_chosen >= row) setChosen(m_chosen + 1);
  return row;
}

void ChoiceList::remove(int row) {
  if (row < 0 || row >= count()) return;
  m_moving = true;
  beginRemoveRows(QModelIndex(), row, row);
  m_rows.removeAt(row);
  endRemoveRows();
  m_moving = false;
  if (m_chosen == row)
    setChosen(-1);
  else if (m_chosen > row)
    setChosen(m_chosen - 1);
}

void ChoiceList::setSpoken(int row, const QString &spoken) {
  if (row < 0 || row >= count()) return;
  m_rows[row].spoken = spoken;
  // Only the screen-reader text changed, so views are told of that role alone.
  emit dataChanged(index(row), index(row), {Qt::AccessibleTextRole});
}

void ChoiceList::choose(int row) {
  // -1 is accepted and clears the choice.
  if (row < -1 || row >= count() || row == m_chosen) return;
  setChosen(row);
  emit chosen(row);
}

void ChoiceList::chooseFromView(int row) {
  if (!m_moving) choose(row);
}

void ChoiceList::setChosen(int row) {
  m_chosen = row;
  emit chosenRowChanged(row);
}

// A flat list: only the invisible root has rows.
int ChoiceList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant ChoiceList::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  const Row &row = m_rows.at(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return row.text;
    case Qt::AccessibleTextRole:
      return row.spoken.isEmpty() ? row.text : row.spoken;
    default:
      return {};
  }
}
