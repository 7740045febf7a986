// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QUrl>
#include <utility>

class HandInAddress;

// A request to a WebDAV folder's server as every one of ours is made: the
// credentials of the address (or, without them, of ~/.netrc) in its own
// header, sent to that server alone, as no redirect is followed; no
// cookie kept and no cached answer taken.
struct WebDavRequest {
  QByteArray method;
  QUrl url;
  // Beyond Host, Content-Length and Connection, which go with every one.
  QList<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // Certificate authorities trusted beside the system's: a school's own.
  QList<QSslCertificate> authorities;
  // Whether the connection is kept for the next request to the server,
  // which takes it over (WebDavExchange::takeConnection); else it closes.
  bool keepOpen = false;

  static WebDavRequest to(const QByteArray &method, const QUrl &url, const HandInAddress &address);
};
