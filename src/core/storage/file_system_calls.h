// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

// The calls to the system by which AtomicFileWriter puts a file on the
// disk, one pointer each, so that a test can see them made, in their
// order, or make one fail as a school's network share does. The program
// itself never points them elsewhere.
struct FileSystemCalls {
  int (*fchmod)(int fd, mode_t mode);
  int (*fsync)(int fd);
  // Renames `from` to `to` unless a file has that name, in one step.
  int (*renameNoReplace)(const char *from, const char *to);
  int (*link)(const char *from, const char *to);
  int (*rename)(const char *from, const char *to);

  // The system's own calls.
  static FileSystemCalls system();
  // The calls the writer makes: the system's own until a test puts others
  // in their place.
  static FileSystemCalls &inForce();
};
