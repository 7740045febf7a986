// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Installs the translation `file` of `folder`; false when it is not there.
bool install(QCoreApplication &application, const QString &file, const QString &folder) {
  auto *translator = new QTranslator(&application);
  if (translator->load(file, folder) && QCoreApplication::installTranslator(translator)) return true;
  delete translator;
  return false;
}

}  // namespace

bool installQtTranslations(QCoreApplication &application) {
  QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
  const bool qts = install(application, u"qtbase_bg"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Installed last, the program's own is looked in first.
  install(application, u"qtbase_extra_bg"_s, u":/translations"_s);
  return qts;
}
