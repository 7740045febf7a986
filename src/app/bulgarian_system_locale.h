// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

// Qt's file and print dialogs show sizes, dates and file types in the
// system's locale ("75 bytes", "13 Dec", "12/13/25 10:05 AM"), which
// QLocale::setDefault() does not reach: Qt reads it from the environment
// (LC_ALL, LC_TIME, LANG, LANGUAGE) as the application object is made.
// Made just before the application object, this lends Qt a Bulgarian
// environment; settle(), just after, gives the environment and the C
// library's locale back what they had, so that nothing else the process
// runs or prints, such as a number the C library writes into a table,
// sees another locale than the system's.
class BulgarianSystemLocale {
 public:
  BulgarianSystemLocale();
  void settle();

 private:
  QByteArray m_libraryLocale;
  // What LC_ALL and LANGUAGE held; nothing when they were not set.
  std::optional<QByteArray> m_all;
  std::optional<QByteArray> m_language;
};
