// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

// The lock on one entry of the outbox while a program sends it: a file
// beside the entry, locked with flock(2). The system lets go of it when
// the program ends, however it ends, so no lock is ever left stale, and
// nothing is written into it or flushed to the disk: a lock means nothing
// once the computer has restarted. The file goes with the lock.
class OutboxLock {
 public:
  enum class Refusal { HeldElsewhere, CannotBeMade };

  // The lock, or why not in `refusal`.
  static std::unique_ptr<OutboxLock> take(const QString &path, Refusal &refusal);
  ~OutboxLock();

  OutboxLock(const OutboxLock &) = delete;
  OutboxLock &operator=(const OutboxLock &) = delete;

 private:
  OutboxLock(const QString &path, int descriptor) : m_path(path), m_descriptor(descriptor) {}

  QString m_path;
  int m_descriptor;
};
