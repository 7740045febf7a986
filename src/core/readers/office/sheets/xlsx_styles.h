// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <optional>

#include "core/readers/office/sheets/xlsx_number_format.h"

// The number formats of an Excel workbook's cells. A cell names its style
// by its place in the list of cell styles (cellXfs in styles.xml); the
// style names its number format by an id, either built in or one of the
// workbook's own codes (numFmts). Each code is read once, however many
// styles use it. The workbook also says whether its dates count from 1904.
class XlsxStyles {
 public:
  // Every cell General, dates counted from 1900.
  XlsxStyles() = default;
  // The styles of styles.xml; nothing when its XML is faulty.
  static std::optional<XlsxStyles> read(const QByteArray &stylesXml);

  // The format of the style at `index`, as a cell's s attribute names it;
  // General for a cell without one, or one the list lacks.
  const XlsxNumberFormat &formatOf(QStringView index) const;
  bool date1904() const { return m_date1904; }
  void setDate1904(bool date1904) { m_date1904 = date1904; }

 private:
  QList<int> m_formatIds;                  // of each cell style, in order
  QHash<int, XlsxNumberFormat> m_formats;  // by id, those the styles use
  bool m_date1904 = false;
};
