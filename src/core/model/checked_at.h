// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The element `index` of a list that content numbers address. A number
// outside the list is a fault of the program: it stops here, in every
// build, instead of reading memory that is not the list's.
template <typename List>
const auto &checkedAt(const List &list, qsizetype index) {
  if (index < 0 || index >= qsizetype(list.size()))
    qFatal("index %lld outside a list of %lld", qlonglong(index), qlonglong(list.size()));
  return list[index];
}
