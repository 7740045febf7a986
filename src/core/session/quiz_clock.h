// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// The time limit of an attempt, kept by a monotonic clock from the
// attempt's start: a change of the computer's time does not move it.
// Every second it tells the time left; at 5 minutes and at 1 minute left
// it warns once, and at 0 it says the time is up, once.
class QuizClock : public QObject {
  Q_OBJECT

 public:
  // `elapsedMs` gives the milliseconds since the attempt started; by
  // default the clock's own monotonic timer, started now.
  explicit QuizClock(int minutes, std::function<qint64()> elapsedMs = {}, QObject *parent = nullptr);

  // The time left in whole seconds, never below 0.
  int secondsLeft() const;
  // "Остава време: 39:59".
  QString leftText() const;
  // Looks at the clock: what is due is emitted. The timer calls it every
  // second; a test may call it at will.
  void check();
  void stop() { m_ticker.stop(); }

 signals:
  void ticked(const QString &leftText);
  // "Остават 5 минути." and "Остава 1 минута.", once each.
  void warned(const QString &message);
  void expired();

 private:
  const qint64 m_limitMs;
  QElapsedTimer m_started;
  std::function<qint64()> m_elapsedMs;
  QTimer m_ticker;
  int m_warningsGiven = 0;
  bool m_expired = false;
};
