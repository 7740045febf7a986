// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "core/model/problem.h"
#include "core/readers/office/package/xml_walker.h"
#include "core/readers/office/package/zip_archive.h"
#include "core/readers/text/table_rows.h"

// The sheet of a spreadsheet that holds the quiz, as the table reader
// reads it, or what kept it from being read: its rows, the name on its
// tab, and notes on what the reading showed otherwise than the sheet does
// or passed over, on the rows they concern.
struct Sheet {
  // Crowded: a part holds more markup than any quiz needs (see
  // checkMarkup()), too large or too richly formatted rather than damaged.
  enum class Fault { None, Damaged, TooLarge, TooLargeInAll, Empty, Overfull, Crowded };
  Fault fault = Fault::None;
  QList<TableRow> rows;
  QString name = {};
  QList<Problem> notes = {};

  // The fault of a part of the spreadsheet that could not be read.
  static Fault faultOf(ZipArchive::Status status) {
    switch (status) {
      case ZipArchive::Status::TooLarge:
        return Fault::TooLarge;
      case ZipArchive::Status::TooLargeInAll:
        return Fault::TooLargeInAll;
      default:
        return Fault::Damaged;
    }
  }
  // The fault of a part read by `walker`, or None.
  static Fault faultOf(const XmlWalker &walker) {
    if (!walker.failed()) return Fault::None;
    return walker.isCrowded() ? Fault::Crowded : Fault::Damaged;
  }
};
