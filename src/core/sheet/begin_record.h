// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "core/session/learner_name.h"

struct Content;

// The small record handed in the moment a learner gives the name and an
// exam's attempt begins: the teacher sees every attempt begun, finished or
// not, and the class table holds each result against its start.
struct BeginRecord {
  LearnerName learner;
  QString title;
  QString fingerprint;
  QString settings;
  QString computer;
  QString run;
  int attempt = 0;
  // The time limit the attempt ran under, 0 for none.
  int minutes = 0;
  QDateTime startedAt;

  // The record of `learner`'s attempt `attempt` on `quiz`, begun at
  // `startedAt` on this computer in this run.
  static BeginRecord of(const Content &quiz, const LearnerName &learner, int attempt, const QDateTime &startedAt);

  // "<title> – <name> – 2025-05-12 10.31 – начат опит.json".
  QString fileName() const;
  QByteArray bytes() const;
  // The record `bytes` hold; nothing, with the reason, when they are no
  // record of ours or are damaged.
  static std::optional<BeginRecord> read(const QByteArray &bytes, QString *whyNot = nullptr);
  // Whether `fileName` is named as a begin record is.
  static bool isNamedSo(const QString &fileName);

  // A record is far smaller than this.
  static constexpr qsizetype kMaxBytes = 16 * 1024;
};
