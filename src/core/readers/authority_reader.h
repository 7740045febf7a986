// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The certificates of a school's own certificate authority, from the PEM
// file a quiz names: its certificate blocks alone, which go with every
// result to the outbox, or why the file cannot serve. A file that holds a
// private key is refused: a key has no place beside a quiz the learners
// can read.
struct AuthorityReader {
  QByteArray pem;
  QString problem;

  static AuthorityReader read(const QString &path);

  // A few certificates, a chain at most.
  static constexpr qsizetype kMaxPemBytes = 32 * 1024;
};
