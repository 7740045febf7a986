// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page: its source with the line @QUIZ_FILE_FORMATS@
// replaced by the kinds of quiz file, described where the program's help
// and open dialog take them from.
#include <QFile>

#include "core/readers/quiz_file_formats.h"

int main(int argc, char *argv[]) {
  if (argc != 3)
    return 2;
  QFile source(QString::fromLocal8Bit(argv[1]));
  QFile page(QString::fromLocal8Bit(argv[2]));
  if (!source.open(QIODevice::ReadOnly) || !page.open(QIODevice::WriteOnly))
    return 1;
  QString text = QString::fromUtf8(source.readAll());
  const qsizetype marker = text.indexOf(u"@QUIZ_FILE_FORMATS@\n");
  if (marker < 0)
    return 1;
  text.replace(marker, qsizetype(sizeof "@QUIZ_FILE_FORMATS@\n") - 1, QuizFileFormats::manPageEntries());
  return page.write(text.toUtf8()) >= 0 && page.flush() ? 0 : 1;
}
