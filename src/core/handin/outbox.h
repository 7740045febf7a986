// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "core/handin/outbox_entry.h"

// Results on their way to a server, kept in the user's data folder until
// the server confirms each, so that none is lost while the network or the
// server is away, whichever quiz or session of the user runs next. Each
// result is two files written whole (AtomicFileWriter): "<id>.pdf" and
// "<id>.json", the record of where it goes. The folder is the user's
// alone, as the record holds the share link's password.
//
// The outbox is bounded: a file too large, or a record that cannot be
// read, is set apart in "damaged" with its reason, never tried for ever.
// Neither folder is followed through a symbolic link: the records hold
// passwords.
class Outbox {
 public:
  // The outbox under QStandardPaths::AppLocalDataLocation.
  Outbox();
  explicit Outbox(const QString &folder);

  static QString standardFolder();
  const QString &folder() const { return m_folder; }
  QString damagedFolder() const;

  // Puts a result in, before its first try; empty and `why` said when the
  // outbox cannot take it (not written). A new result is always taken:
  // when the outbox is full, its oldest result is set apart to make room,
  // and `notice` says so.
  std::optional<OutboxEntry> put(const QString &address, const QString &name, const QByteArray &pdf, QString &why,
                                 const HandInSender &sender = {}, QString *notice = nullptr);
  // Every result waiting, oldest first; a damaged one is set apart on the
  // way.
  QList<OutboxEntry> entries();
  // The entry `id` as its record stands now, or nothing when it is gone
  // or cannot be read.
  std::optional<OutboxEntry> entry(const QString &id) const;
  // How many results wait, without reading them: the count alone lists
  // the folder, or finds none there.
  int count() const;
  // The PDF of `entry`, or nothing when it cannot be read, in which case
  // the entry is set apart.
  std::optional<QByteArray> pdfOf(const OutboxEntry &entry);
  // Writes `entry`'s record again, as its name or try changed.
  bool update(const OutboxEntry &entry);
  // A delivered result leaves the outbox.
  void remove(const OutboxEntry &entry);
  // Moves `entry`'s files into the damaged folder, `reason` beside them.
  void setApart(const QString &id, const QString &reason);

  // Past these the outbox takes no more, or a file is not one of its own.
  static constexpr int kMaxEntries = 200;
  static constexpr qint64 kMaxPdfBytes = 32 * 1024 * 1024;
  static constexpr qint64 kMaxRecordBytes = 64 * 1024;
  // A PDF without its record this old was left by a program that stopped
  // between the two writes.
  static constexpr int kOrphanSeconds = 3600;

 private:
  bool makeFolder(QString &why) const;
  void makeRoom(QString *notice);
  static QByteArray recordOf(const OutboxEntry &entry);
  std::optional<OutboxEntry> readRecord(const QString &id, QString &why) const;
  void setApartOrphans();

  QString m_folder;
};
