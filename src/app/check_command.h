// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

class QTextStream;

// zorva --check: reads each quiz file and writes to `out`, for a usable
// file, one line "FILE: 4 израза, 1 излишно значение, 0 картинки" (one per
// question, "FILE [name]: ...", when a GIFT file holds several) and then
// its notes as problemLines(), and for a file with problems its
// problemLines(). A folder stands for its .zorva, .gift, .ods, .xlsx, .csv
// and .tsv files; one without any gives "FOLDER: няма файлове с тестове
// (...)" and no problem. Returns 0 when every file is usable, notes or not,
// 1 when any has a problem. Needs no display: Qt Core and Qt Gui only.
int checkFiles(const QStringList &files, QTextStream &out);
