// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bulgarian_system_locale.h"

#include <QLocale>
#include <clocale>

namespace {

// The C library's locale, taken from the system's as the application
// object would take it. When that object then asks for the Bulgarian one
// and it is not installed, the call fails and leaves this one in place.
QByteArray systemLibraryLocale() {
  std::setlocale(LC_ALL, "");
  return std::setlocale(LC_ALL, nullptr);
}

std::optional<QByteArray> valueOf(const char *name) {
  return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void restore(const char *name, const std::optional<QByteArray> &value) {
  if (value)
    qputenv(name, *value);
  else
    qunsetenv(name);
}

}  // namespace

BulgarianSystemLocale::BulgarianSystemLocale()
    : m_libraryLocale(systemLibraryLocale()), m_all(valueOf("LC_ALL")), m_language(valueOf("LANGUAGE")) {
  // LC_ALL outweighs every other variable; a LANGUAGE list would still
  // put its first language before it.
  qputenv("LC_ALL", "bg_BG.UTF-8");
  qputenv("LANGUAGE", "bg");
}

void BulgarianSystemLocale::settle() {
  // Qt keeps the system's locale as it first reads it.
  QLocale::system();
  restore("LC_ALL", m_all);
  restore("LANGUAGE", m_language);
  std::setlocale(LC_ALL, m_libraryLocale.constData());
}
