// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/outbox_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace {

// Whether the descriptor's file is still the one of the name: a program
// that let go of its lock removed the file, and a lock on a file with no
// name locks nothing.
bool stillNamed(int descriptor, const QByteArray &path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(descriptor, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

std::unique_ptr<OutboxLock> OutboxLock::take(const QString &path, Refusal &refusal) {
  const QByteArray name = QFile::encodeName(path);
  // A few rounds at most: each lost one means another program took the
  // lock and let it go in between.
  for (int round = 0; round < 3; ++round) {
    const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
      refusal = Refusal::CannotBeMade;
      return nullptr;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      refusal = errno == EWOULDBLOCK ? Refusal::HeldElsewhere : Refusal::CannotBeMade;
      ::close(descriptor);
      return nullptr;
    }
    if (stillNamed(descriptor, name)) return std::unique_ptr<OutboxLock>(new OutboxLock(path, descriptor));
    ::close(descriptor);
  }
  refusal = Refusal::HeldElsewhere;
  return nullptr;
}

// Removed while still held, so that no program locks the file after it is
// let go and before it is gone.
OutboxLock::~OutboxLock() {
  ::unlink(QFile::encodeName(m_path).constData());
  ::close(m_descriptor);
}
