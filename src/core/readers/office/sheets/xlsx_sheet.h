// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "core/readers/office/package/sheet.h"
#include "core/readers/office/sheets/xlsx_styles.h"

class SheetBuilder;
class XmlWalker;

// Reads a worksheet of an Excel (Office Open XML) workbook. Excel keeps a
// cell's text either in the workbook's table of shared strings or in the
// cell itself, and keeps a number as its value: a number is shown as its
// cell's number format shows it, or as General, with a note, when the
// format is one that cannot be shown.
class XlsxSheet {
 public:
  // The worksheet's rows; `sharedStrings` is the workbook's table,
  // `styles` its cells' number formats.
  static Sheet read(const QByteArray &worksheetXml, const QStringList &sharedStrings,
                    const XlsxStyles &styles = XlsxStyles());
  // The table of shared strings, each kept as a cell keeps it, so that
  // the cells that use one share it; nothing when its XML is faulty.
  static std::optional<QStringList> sharedStrings(const QByteArray &xml);

 private:
  XlsxSheet(XmlWalker &walker, const QStringList &sharedStrings, const XlsxStyles &styles)
      : m_walker(walker), m_sharedStrings(sharedStrings), m_styles(styles) {}

  void readRow(SheetBuilder &builder, qint64 number);
  QString readCell(qint64 row);
  QString readValue();
  QString readRichText();
  QString shown(QStringView type, const QString &value, const XlsxNumberFormat &format, qint64 row);
  QString shownNumber(double value, const XlsxNumberFormat &format, qint64 row);

  XmlWalker &m_walker;
  const QStringList &m_sharedStrings;
  const XlsxStyles &m_styles;
  // A sheet notes at most kMaxNotes formats it cannot show, each once.
  static constexpr qsizetype kMaxNotes = 10;
  QList<Problem> m_notes;
  QStringList m_notedCodes;
};
