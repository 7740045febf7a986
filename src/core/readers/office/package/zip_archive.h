// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

struct zip;

// A zip archive held in memory, read through libzip: the container of
// LibreOffice's and Excel's spreadsheets. Entries are read by name, each up
// to a cap that is checked while it unpacks, and all of them together up to
// QuizFileLimits::kMaxUnpackedBytes, so an entry that claims a small size
// and unpacks to far more costs no more than the cap.
class ZipArchive {
 public:
  // TooLarge: the entry passed the cap of one part; TooLargeInAll: the
  // entries read so far passed the cap of them all.
  enum class Status { Read, Missing, TooLarge, TooLargeInAll, Damaged };
  struct Entry {
    Status status;
    QByteArray bytes;
  };

  explicit ZipArchive(const QByteArray &bytes);
  ~ZipArchive();
  ZipArchive(const ZipArchive &) = delete;
  ZipArchive &operator=(const ZipArchive &) = delete;

  // Whether libzip could read the archive's directory.
  bool isOpen() const { return m_zip != nullptr; }
  bool contains(const QString &name) const;
  // The entry `name` unpacked, if it is there, whole, no larger than
  // QuizFileLimits::kMaxPartBytes, and within what is left of
  // QuizFileLimits::kMaxUnpackedBytes.
  Entry read(const QString &name);

 private:
  const QByteArray m_bytes;  // libzip reads from this buffer
  zip *m_zip = nullptr;
  qint64 m_unpacked = 0;
};
