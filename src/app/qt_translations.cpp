// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

bool installQtTranslations(QCoreApplication &application) {
  QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
  auto *translator = new QTranslator(&application);
  if (translator->load(QLocale(QLocale::Bulgarian, QLocale::Bulgaria), u"qtbase"_s, u"_"_s,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}
