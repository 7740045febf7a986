// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The kinds of file a quiz is read from, described once for every place
// that names them: the command line's help, the manual page, the open
// dialog's filter and the folders --check looks through.
struct QuizFileFormat {
  QStringList suffixes;  // without the dot, as a folder is searched for them
  QString name;          // English, for the help and the manual page
  QString detail;        // English, one sentence that follows the name
  QString filterName;    // Bulgarian, for the open dialog
};

namespace QuizFileFormats {

const QList<QuizFileFormat> &all();
// What a .txt file is read as: it is none of the kinds by its name alone.
QString textFileNote();
// "*.zorva", "*.gift"… for every suffix of every kind.
QStringList patterns();
// The open dialog's filter: every test file, each kind, then every file.
QString dialogFilter();
// The program's description for --help.
QString helpDescription();
// The kinds as entries of a manual page (roff), one ".TP" each.
QString manPageEntries();

}  // namespace QuizFileFormats
