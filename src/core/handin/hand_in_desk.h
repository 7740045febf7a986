// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class OutboxCourier;

// A file to hand in: its name in a folder, its name on a server (which
// tells apart two computers' results of one second), its bytes, the
// learner it is of, and the certificate authority of the school's own
// that the quiz names (PEM), if any.
struct HandedFile {
  QString folderName;
  QString serverName;
  QByteArray bytes;
  QString learner;
  QByteArray authority = {};
};

// Where a window's results and records of begun attempts go: into a
// folder by the safe write that never replaces a file, or to a server
// through the outbox, which keeps them until its courier proves them
// delivered. It tells the window how each try of the window's own result
// ended, and what waits; results kept from an earlier run go on their way
// as it starts.
class HandInDesk : public QObject {
  Q_OBJECT

 public:
  explicit HandInDesk(QObject *parent = nullptr);

  // How handing in went: written into the folder at `path`, taken by the
  // outbox for its server (the signals say the rest), or not at all, with
  // the whole line to tell the learner.
  struct Outcome {
    enum class Kind { Written, Queued, Failed };
    Kind kind = Kind::Failed;
    QString path = {};
    QString failure = {};
  };

  // The window's result to `place`, a folder or a server's address; the
  // signals follow it as the window's own.
  Outcome handInResult(const QString &place, const HandedFile &file);
  // The record of a begun attempt; empty when it went, else why not.
  QString handInRecord(const QString &place, const HandedFile &file);

  // Every result waiting, tried again now.
  void sendWaiting();
  int waiting() const;

 signals:
  // A try to `server` starts: of the window's result, or of one kept from
  // before while the window has none on its way.
  void sending(const QString &server);
  // It arrived at `where`; `own` when it is the window's result.
  void delivered(const QString &where, bool own);
  // The window's result did not arrive, and why.
  void notDelivered(const QString &why);
  // Something the learner should know that stops nothing.
  void noticed(const QString &notice);
  void waitingChanged(int count);

 private:
  OutboxCourier &courier();

  OutboxCourier *m_courier = nullptr;  // made when a server is first used
  // The outbox entry of the window's result on its way to a server.
  QString m_ownId;
};
