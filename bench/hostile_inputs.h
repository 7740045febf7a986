// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Files built to cost the readers the most, each beside a plain file of the
// same size, written into a folder with one picture:
// - tables and GIFT files of just under 1 MiB, the most a quiz file may
//   have, beside plain.zorva, a plain table of the same size;
// - spreadsheets whose parts unpack to just under the most a part may hold,
//   beside plain.ods, a plain spreadsheet whose content.xml is as large: the
//   200-item quiz after the automatic styles of a richly formatted sheet;
// - Word and Writer documents whose main part unpacks to as much, beside
//   plain.docx and plain.odt, a document of formatted paragraphs before
//   the 200-item quiz's table.
class HostileInputs {
 public:
  explicit HostileInputs(const QString &folder);

  QString path(const QString &name) const;
  static QStringList hostileNames();
  static QStringList hostileSheetNames();
  static QStringList hostileDocumentNames();

 private:
  void writeTable(const char *name, const char *head, const char *row) const;
  void writeSheets() const;
  void writeDocuments() const;

  const QString m_folder;
};
