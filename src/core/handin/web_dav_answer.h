// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkReply>
#include <QString>

// What a WebDAV server's answer to a result sent to it means: the result
// is there, its name is taken, or why it is not there, in Bulgarian.
struct WebDavAnswer {
  enum class Outcome {
    Delivered,
    NameTaken,      // 412: a file of that name is there
    NoRight,        // 401, 403
    FolderMissing,  // 404, 409
    NoRoom,         // 413, 507
    NotReached,     // the server's error, no answer in time, no network, TLS
  };
  Outcome outcome = Outcome::NotReached;
  // The HTTP status, or 0 when none came.
  int status = 0;
  // Why the result is not there; empty when it is.
  QString reason;

  // The answer of a reply that ended with `status` and `error`;
  // `timedOut` when the program gave up waiting after `timeoutSeconds`.
  static WebDavAnswer of(int status, QNetworkReply::NetworkError error, bool timedOut, int timeoutSeconds);
};
