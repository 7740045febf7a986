// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// The attempts begun on this computer, per quiz and learner, in the
// user's data folder: closing the program and starting it again gives no
// fresh attempt. A learner who changes computer or account is not seen
// here; the teacher's table shows that case.
class AttemptLedger {
 public:
  // The ledger in `folder`; by default "attempts" in the user's data
  // folder.
  explicit AttemptLedger(QString folder = defaultFolder());

  // How many attempts `learnerKey` began on the quiz of `quizKey`.
  int begun(const QString &quizKey, const QString &learnerKey) const;
  // Notes an attempt begun at `at`; false, with the reason, when the note
  // could not be written.
  bool noteBegun(const QString &quizKey, const QString &learnerKey, const QDateTime &at, QString *why = nullptr);

  static QString defaultFolder();

 private:
  QString pathOf(const QString &quizKey, const QString &learnerKey) const;

  QString m_folder;
};
