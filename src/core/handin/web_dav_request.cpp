// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/web_dav_request.h"

#include <QRegularExpression>

#include "core/handin/netrc_credentials.h"
#include "core/model/hand_in_address.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A share's token in the newer public address of a cloud drive,
// ".../public.php/dav/files/TOKEN/...", or empty.
QString shareToken(const QUrl &folder) {
  static const QRegularExpression token(u"/public\\.php/dav/files/([^/]+)"_s);
  return token.match(folder.path(QUrl::FullyDecoded)).captured(1);
}

// Basic authentication, sent at once: a share link's token and password
// are a user name and password; in the newer public address the token
// stands in the path, and the password alone may be given
// ("https://:password@…"). A password not given comes from ~/.netrc, for
// the address's user or any; without one, the server is asked as it is,
// for a folder open to anyone.
QByteArray authorization(const HandInAddress &address) {
  QString user = address.userName();
  QString password = address.password();
  if (user.isEmpty() && !password.isEmpty()) user = shareToken(address.folder());
  if (password.isEmpty()) {
    if (const std::optional<NetrcCredentials> netrc = NetrcCredentials::knownFor(address)) {
      user = netrc->login;
      password = netrc->password;
    } else if (user.isEmpty()) {
      return {};
    }
  }
  return "Basic " + (user + u':' + password).toUtf8().toBase64();
}

}  // namespace

WebDavRequest WebDavRequest::to(const QByteArray &method, const QUrl &url, const HandInAddress &address) {
  WebDavRequest request{method, url, {}, {}, {}, false};
  if (const QByteArray header = authorization(address); !header.isEmpty())
    request.headers.emplaceBack("Authorization", header);
  return request;
}
