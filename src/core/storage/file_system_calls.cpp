// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/storage/file_system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

namespace {

// renameat2 fails with EINVAL where a file system lacks RENAME_NOREPLACE, the error on which the
// writer falls back to link.
int renameUnlessTaken(const char *from, const char *to) {
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

}  // namespace

FileSystemCalls FileSystemCalls::system() { return {::fchmod, ::fsync, renameUnlessTaken, ::link, ::rename}; }

FileSystemCalls &FileSystemCalls::inForce() {
  // Built once, on the first call; the reference lets a test assign other pointers.
  static FileSystemCalls calls = system();
  return calls;
}
