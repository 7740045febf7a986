// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/password_to_ask.h"

#include <QUrl>

#include "core/handin/netrc_credentials.h"
#include "core/model/hand_in_address.h"

namespace PasswordToAsk {

// A folder or other non-address gives false at once; otherwise the password counts as missing only
// when the address is valid, names a user, carries no password, and ~/.netrc knows none for that
// server.
bool isMissing(const QString &address) {
  if (!HandInAddress::isAddress(address)) return false;
  const HandInAddress place(address);
  return place.isValid() && !place.userName().isEmpty() && place.password().isEmpty() &&
         !NetrcCredentials::knownFor(place);
}

QString filledIn(const QString &address, const QString &password) {
  // The address is trimmed and read tolerantly, and the password is set decoded, so any character
  // in it comes out percent-encoded in the fully encoded string.
  QUrl url(address.trimmed(), QUrl::TolerantMode);
  url.setPassword(password, QUrl::DecodedMode);
  return url.toString(QUrl::FullyEncoded);
}

}  // namespace PasswordToAsk
