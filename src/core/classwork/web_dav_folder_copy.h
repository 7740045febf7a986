// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "core/classwork/class_results.h"
#include "core/handin/web_dav_exchange.h"
#include "core/model/hand_in_address.h"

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

  static constexpr qint64 kMaxListingBytes = 8 * 1024 * 1024;
  // How long one request may take, from its start.
  static constexpr std::chrono::milliseconds kTimeout{30'000};

 signals:
  // `done` results of `total` fetched.
  void progress(int done, int total);
  void finished();

 private:
  void exchange(const WebDavRequest &request, qint64 keepBytes,
                void (WebDavFolderCopy::*then)(const WebDavExchange::Outcome &));
  void listed(const WebDavExchange::Outcome &outcome);
  void fetchNext();
  void fetched(const WebDavExchange::Outcome &outcome);
  void fail(const QString &problem);
  static QString reasonOf(const WebDavExchange::Outcome &outcome);
  bool readListing(const QByteArray &xml);

  HandInAddress m_address;
  QTemporaryDir m_copy;
  std::unique_ptr<WebDavExchange> m_exchange;
  QStringList m_names;  // to fetch, in name order
  QString m_fetching;   // the name being fetched
  int m_total = 0;
  int m_done = 0;
  bool m_incomplete = false;
  QString m_problem;
  QList<SetApartFile> m_setApart;
};
