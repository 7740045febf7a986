// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Makes Qt's own dialogs, the file, print and message dialogs, speak
// Bulgarian with Qt's translations ("Отказ", not "Cancel") and the
// program's own for the words those lack ("Папка", the print dialog's
// pages and double-sided printing), and numbers and dates take Bulgarian
// forms, whatever the system's locale (labs often run an English one;
// BulgarianSystemLocale reaches the sizes and dates Qt's dialogs show).
// Returns false when Qt's translations are not installed; those dialogs
// then stay mostly in English.
bool installQtTranslations(QCoreApplication &application);
