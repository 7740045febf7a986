#pragma once

class QCoreApplication;

// Makes Qt's own dialogs, the file, print and message dialogs, speak
// Bulgarian with Qt's translations ("Отказ", not "Cancel"). Returns false
// when they are not installed; those dialogs then stay in English.
bool installQtTranslations(QCoreApplication &application);
