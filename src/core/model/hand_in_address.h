// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// A hand-in place that is a folder on a WebDAV server (a school's cloud
// drive, its upload-only share link, or any web server that takes files)
// rather than a folder of this computer: an http:// or https:// address,
// which may carry a user name and password as a share link does.
// Everything a learner or teacher reads shows the address without its
// password.
class HandInAddress {
 public:
  // Whether `place`, as a teacher wrote it, is such an address and not a
  // folder: it starts with http:// or https://, in any case.
  static bool isAddress(const QString &place);

  explicit HandInAddress(const QString &place);

  // Whether the address can be sent to: a host, and no fragment or query
  // that a folder's address never has.
  bool isValid() const { return m_problem.isEmpty(); }
  // Why not, in Bulgarian.
  const QString &problem() const { return m_problem; }

  // The folder's address, ending in "/", without user name and password.
  QUrl folder() const;
  QString userName() const { return m_url.userName(QUrl::FullyDecoded); }
  QString password() const { return m_url.password(QUrl::FullyDecoded); }
  // The address of the file `name` in the folder, without credentials.
  QUrl fileUrl(const QString &name) const;

  // The address as the teacher wrote it, the user name kept and the
  // password left out: what a message may show.
  QString shown() const;
  // "cloud.school.bg" (with its port when it has one).
  QString server() const;
  // Whether a password goes over plain http to another computer, where
  // anyone on the way can read it.
  bool sendsPasswordInClear() const;

 private:
  QUrl m_url;
  QString m_problem;
};
