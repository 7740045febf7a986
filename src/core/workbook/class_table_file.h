// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "core/storage/atomic_file_writer.h"

class ClassTable;
struct CellTable;

// The class table as a file the teacher's spreadsheet and e-diary open:
// .ods and .xlsx with numbers, percents and dates typed, the files set
// apart on a second sheet; .csv in UTF-8 with a byte order mark and
// semicolons, which Excel under Bulgarian settings opens as columns.
class ClassTableFile {
 public:
  // Writes `table` to `path` in the format its ending names (.ods when it
  // names none of the three), replacing what the teacher chose to replace.
  static WriteOutcome save(const ClassTable &table, const QString &path);

  // The grade list for a learning platform's grade import, or for
  // copying marks by hand, as .csv.
  static WriteOutcome saveGradeList(const CellTable &grades, const QString &path);

  static QByteArray csv(const CellTable &table);
  // In class_table_xlsx.cpp and class_table_ods.cpp. Empty when the
  // library could not make the file.
  static QByteArray xlsx(const ClassTable &table);
  static QByteArray ods(const ClassTable &table);

  // "Резултати – <title>.ods", with no character a file name may not hold.
  static QString proposedName(const QString &title, const QString &suffix);
};
