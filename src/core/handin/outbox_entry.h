// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A result waiting in the outbox: its PDF beside a small record of where
// it goes and how far it got.
struct OutboxEntry {
  // The name both files share in the outbox.
  QString id;
  // The hand-in place as the teacher wrote it, credentials and all.
  QString address;
  // The file's name on the server, the same for every try, so that a try
  // whose answer was lost is found there and not sent twice.
  QString name;
  // Whether a try has been sent under `name`: a server that answers "that
  // name is taken" then holds this very result.
  bool tried = false;
  QString pdfPath;
};
