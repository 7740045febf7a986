// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "core/readers/office/zip_archive.h"
#include "core/readers/text/table_rows.h"

// The first sheet of a spreadsheet that has filled cells, as the table
// reader reads it, or what kept it from being read.
struct Sheet {
  enum class Fault { None, Damaged, TooLarge, TooLargeInAll, Empty, Overfull };
  Fault fault = Fault::None;
  QList<TableRow> rows;

  // The fault of a part of the spreadsheet that could not be read.
  static Fault faultOf(ZipArchive::Status status) {
    switch (status) {
      case ZipArchive::Status::TooLarge: return Fault::TooLarge;
      case ZipArchive::Status::TooLargeInAll: return Fault::TooLargeInAll;
      default: return Fault::Damaged;
    }
  }
};
