// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Where a file went, or why it could not be written (in Bulgarian).
struct WriteOutcome {
  QString path;
  QString error;
  bool ok() const { return error.isEmpty(); }
};

// Writes whole files on ground that others share, such as a class's
// folder on a network drive: the bytes go to a hidden temporary file in
// the same folder, are flushed to the disk, and only then take their name,
// so no one ever sees half a file under it. A file gets the mode the
// user's umask gives any new file; no bytes make no file.
class AtomicFileWriter {
 public:
  // A new file `fileName` in `folder`. A name another file has taken is
  // never overwritten: the new file is named "name (2).pdf", "(3)" and so
  // on, even when another program takes the name in the same moment.
  static WriteOutcome writeNew(const QString &folder, const QString &fileName, const QByteArray &bytes);
  // The file at `path`, replacing the file there, which the user chose to
  // replace.
  static WriteOutcome replace(const QString &path, const QByteArray &bytes);

  // Why a write failed, for the learner, from the system's error number.
  static QString reasonOf(int error);

  // The prefix of the temporary files, which a folder of results may show
  // while a learner hands in.
  static inline const QString kTemporaryPrefix = QStringLiteral(".zorva-");
  static constexpr int kMaxNumberedNames = 999;
};
