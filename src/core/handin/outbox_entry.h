// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What goes with a result to its server beside its bytes: the learner's
// name, which a cloud's file-request share asks of an upload, and the
// certificates (PEM) of a certificate authority of the school's own, which
// may sign the server's certificate beside those the system trusts; empty
// for none.
struct HandInSender {
  QString nickname;
  QByteArray authority = {};
};

// A result waiting in the outbox: its PDF beside a small record of where
// it goes and how far it got.
struct OutboxEntry {
  // The name both files share in the outbox.
  QString id;
  // The hand-in place as the teacher wrote it, credentials and all.
  QString address;
  // The file's name on the server, kept from try to try, so that a try
  // whose answer was lost is found there, compared, and not sent twice.
  QString name;
  QString pdfPath;
  HandInSender sender = {};
};
