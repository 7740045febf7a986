// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A WebDAV address given on the command line with a user and no password,
// for a server ~/.netrc knows no password for: the program asks for the
// password (in a window, or on the terminal) rather than have it on the
// command line, where every local user reads it in the process list.
namespace PasswordToAsk {

// Whether `address` is a server's with a user name, and no password the
// program can find.
bool isMissing(const QString &address);
// `address` with `password` in it.
QString filledIn(const QString &address, const QString &password);

}  // namespace PasswordToAsk
