// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class HandInAddress;

// A user name and password for a server from the user's ~/.netrc, where
// curl, ftp and git look too: "machine HOST login NAME password SECRET",
// or a "default" entry for any host.
struct NetrcCredentials {
  QString login;
  QString password;

  // The entry for `host` in `file` (~/.netrc unless a test says another).
  static std::optional<NetrcCredentials> lookUp(const QString &host, const QString &file = {});
  // The entry for an address's server, when its login is the address's
  // user or the address names none.
  static std::optional<NetrcCredentials> knownFor(const HandInAddress &address);
};
