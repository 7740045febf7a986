// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>

#include "core/classwork/class_results.h"
#include "core/model/hand_in_address.h"

class QNetworkAccessManager;
class QNetworkReply;

// A class's results on a WebDAV server, copied into a folder of this
// computer so that ClassResults reads them as any folder of results, with
// the same limits and the same reasons for a file set apart: the folder is
// listed (PROPFIND, depth 1), and each .pdf in it fetched (GET), one at a
// time. A file past the size a result may have is cut one byte past it,
// so that the reader sets it apart as too large; past the count a folder
// may hold, files are named and not fetched. The copy goes with the
// object.
class WebDavFolderCopy : public QObject {
  Q_OBJECT

 public:
  WebDavFolderCopy(const QString &address, QObject *parent);
  ~WebDavFolderCopy() override;

  // Lists the folder and fetches its results; finished() says when done.
  void start();
  void cancel();

  // The local copy, once finished.
  QString folder() const { return m_copy.path(); }
  // Why the folder could not be read at all, in Bulgarian; empty when it
  // was.
  const QString &problem() const { return m_problem; }
  // What was on the server and not copied, and why, by the file's address.
  const QList<SetApartFile> &setApart() const { return m_setApart; }
  // Whether a result listed could not be fetched whole.
  bool isIncomplete() const { return m_incomplete; }
  // The file's address on the server, without password, for a path in
  // the copy.
  QString addressOf(const QString &copied) const;

  void setTimeout(std::chrono::milliseconds timeout) { m_timer.setInterval(timeout); }

  static constexpr qint64 kMaxListingBytes = 8 * 1024 * 1024;

 signals:
  // `done` results of `total` fetched.
  void progress(int done, int total);
  void finished();

 private:
  void listed();
  void fetchNext();
  void fetched();
  void fail(const QString &problem);
  QNetworkReply *send(QNetworkReply *reply);
  bool readListing(const QByteArray &xml);

  HandInAddress m_address;
  QNetworkAccessManager *m_network;
  QTemporaryDir m_copy;
  QPointer<QNetworkReply> m_reply;
  QTimer m_timer;
  QStringList m_names;  // to fetch, in name order
  int m_total = 0;
  int m_done = 0;
  std::unique_ptr<QFile> m_file;
  qint64 m_bytes = 0;
  bool m_timedOut = false;
  bool m_incomplete = false;
  QString m_problem;
  QList<SetApartFile> m_setApart;
};
