// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/begun_attempts.h"

#include <QDir>
#include <QSet>

#include "core/classwork/class_results.h"
#include "core/sheet/begin_record.h"
#include "core/sheet/result_file_reader.h"

// A result handed in with no begin record before it (one taken while the
// folder could not be written) counts by its run and attempt too.
int begunAttemptsIn(const QString &folder, const QString &fingerprint, const QString &learnerKey) {
  const QFileInfoList files =
      QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  QSet<QString> attempts;
  for (const QFileInfo &file : files.first(std::min<qsizetype>(files.size(), ClassResults::kMaxFiles))) {
    const ResultFile read = ResultFileReader::read(file.filePath());
    if (read.begin && read.begin->fingerprint == fingerprint && read.begin->learner.key() == learnerKey)
      attempts.insert(read.begin->run + u'#' + QString::number(read.begin->attempt));
    else if (read.sheet && read.sheet->fingerprint == fingerprint && read.sheet->learner.key() == learnerKey)
      attempts.insert(read.sheet->run + u'#' + QString::number(read.sheet->attempt));
  }
  return int(attempts.size());
}
