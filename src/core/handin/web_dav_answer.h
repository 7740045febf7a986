// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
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
    Busy,           // 429, 503: tried again no sooner than the server asks
    NotReached,     // the server's error, no answer in time, no network, TLS,
                    // or an answer that does not say the result is kept
  };
  Outcome outcome = Outcome::NotReached;
  // The HTTP status, or 0 when none came.
  int status = 0;
  // Why the result is not there; empty when it is.
  QString reason;
  // How long the server asked to wait before the next try; 0 for none.
  int retryAfterSeconds = 0;

  // The answer of a reply that ended with `status` and `error`;
  // `timedOut` when the program gave up waiting after `timeoutSeconds`.
  // A PUT is delivered on 201, or on 204 where the name was `seenFree`
  // just before: a server that replaced a file says 204 too.
  // `retryAfter` is the server's header as written.
  static WebDavAnswer of(int status, QNetworkReply::NetworkError error, bool timedOut, int timeoutSeconds,
                         bool seenFree = false, const QByteArray &retryAfter = {});
  // The seconds a Retry-After header asks for, in seconds or as a date;
  // 0 when it asks for none or cannot be read, never over a day.
  static int secondsOf(const QByteArray &retryAfter);
};
