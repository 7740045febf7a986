// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "core/readers/text/table_rows.h"

// The first sheet of a spreadsheet that has filled cells, as the table
// reader reads it, or what kept it from being read.
struct Sheet {
  enum class Fault { None, Damaged, TooLarge, Empty, Overfull };
  Fault fault = Fault::None;
  QList<TableRow> rows;
};
