// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/netrc_credentials.h"

#include "core/model/hand_in_address.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

// An empty `file` means ~/.netrc. A file that cannot be opened gives no entry.
std::optional<NetrcCredentials> NetrcCredentials::lookUp(const QString &host, const QString &file) {
  QFile netrc(file.isEmpty() ? QDir::homePath() + u"/.netrc"_s : file);
  if (!netrc.open(QIODevice::ReadOnly)) return std::nullopt;
  // A .netrc is a few lines; anything larger is no .netrc.
  const QByteArray bytes = netrc.read(64 * 1024);
  // The file is read as whitespace-separated words, and only the first 64 KiB are looked at.
  const QStringList words = QString::fromUtf8(bytes).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
  std::optional<NetrcCredentials> found;
  bool matching = false;
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString &word = words.at(i);
    if (word == u"machine"_s) {
      // The first matching entry wins. With "machine a login x machine b" and host "a", the second
      // "machine" returns {x, ""}.
      if (found && matching) return found;
      // The host is compared case-insensitively. If "machine" is the last word, value() gives an
      // empty host, which matches only an empty `host`.
      matching = words.value(i + 1).compare(host, Qt::CaseInsensitive) == 0;
      found = matching ? std::optional<NetrcCredentials>(NetrcCredentials{}) : std::nullopt;
      // Steps past the host word, so a host spelled "login" is not read as a keyword.
      ++i;
    } else if (word == u"default"_s) {
      if (found && matching) return found;
      // "default" matches any host, but only when no earlier machine entry matched.
      matching = true;
      found = NetrcCredentials{};
    } else if (matching && word == u"login"_s) {
      // If a keyword is the last word, its value is read as empty.
      found->login = words.value(++i);
    } else if (matching && word == u"password"_s) {
      found->password = words.value(++i);
    }
  }
  return matching ? found : std::nullopt;
}

std::optional<NetrcCredentials> NetrcCredentials::knownFor(const HandInAddress &address) {
  std::optional<NetrcCredentials> entry = lookUp(address.folder().host());
  // An address naming user "ana" takes no entry whose login is "ivan". An address with no user
  // accepts any login.
  if (entry && !address.userName().isEmpty() && entry->login != address.userName()) return std::nullopt;
  return entry;
}
