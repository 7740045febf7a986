// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Makes Qt's own dialogs, the file, print and message dialogs, speak
// Bulgarian with Qt's translations ("Отказ", not "Cancel"), and numbers
// and dates take Bulgarian forms, whatever the system's locale (labs often
// run an English one). Returns false when the translations are not
// installed; those dialogs then stay in English.
bool installQtTranslations(QCoreApplication &application);
