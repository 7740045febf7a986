// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "core/readers/office/sheet.h"

class SheetBuilder;
class XmlWalker;

// Reads a worksheet of an Excel (Office Open XML) workbook. Excel keeps a
// cell's text either in the workbook's table of shared strings or in the
// cell itself, and keeps a number as its value: a number is shown as
// Excel shows one in the General format, with a decimal comma.
class XlsxSheet {
 public:
  // The worksheet's rows; `sharedStrings` is the workbook's table.
  static Sheet read(const QByteArray &worksheetXml, const QStringList &sharedStrings);
  // The table of shared strings, each kept as a cell keeps it, so that
  // the cells that use one share it; nothing when its XML is faulty.
  static std::optional<QStringList> sharedStrings(const QByteArray &xml);

 private:
  XlsxSheet(XmlWalker &walker, const QStringList &sharedStrings)
      : m_walker(walker), m_sharedStrings(sharedStrings) {}

  void readRow(SheetBuilder &builder, qint64 number);
  QString readCell();
  QString readValue();
  QString readRichText();
  QString shown(QStringView type, const QString &value) const;

  XmlWalker &m_walker;
  const QStringList &m_sharedStrings;
};
