// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_settings.h"

#include <QSettings>
#include <QTemporaryDir>

void keepQtSettingsIn(const QTemporaryDir &folder) {
  // Both formats are redirected, because Qt's dialogs may use either; only the user scope is
  // moved.
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder.path());
}
