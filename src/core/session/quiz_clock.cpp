// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/quiz_clock.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Warning {
  int secondsLeft;
  const char16_t *message;
};
// Each entry is the seconds left at which its message is due. They are ordered from the most
// seconds left to the fewest, because m_warningsGiven walks the array as an index and only ever
// moves forward.
constexpr std::array<Warning, 2> kWarnings{{{5 * 60, u"Остават 5 минути."}, {60, u"Остава 1 минута."}}};

}  // namespace

QuizClock::QuizClock(int minutes, std::function<qint64()> elapsedMs, QObject *parent)
    : QObject(parent), m_limitMs(qint64(minutes) * 60 * 1000), m_elapsedMs(std::move(elapsedMs)) {
  // Without an injected source, the clock times itself with its own member timer. The lambda
  // captures this, so it stays valid exactly as long as the clock does.
  if (!m_elapsedMs) {
    m_started.start();
    m_elapsedMs = [this] { return m_started.elapsed(); };
  }
  // Warnings a short limit starts inside are not given: a quiz of 3
  // minutes does not open with "5 minutes left".
  while (m_warningsGiven < int(kWarnings.size()) && secondsLeft() <= kWarnings.at(m_warningsGiven).secondsLeft)
    ++m_warningsGiven;
  // The clock is polled four times a second. Because secondsLeft rounds up, the shown second
  // changes at most 250 ms after the real boundary.
  m_ticker.setInterval(250);
  connect(&m_ticker, &QTimer::timeout, this, &QuizClock::check);
  m_ticker.start();
}

int QuizClock::secondsLeft() const {
  const qint64 leftMs = m_limitMs - m_elapsedMs();
  // The milliseconds are rounded up to whole seconds. For example, 1500 ms gives 2 and 1 ms gives
  // 1, so 0 appears only once the limit has truly passed.
  return leftMs <= 0 ? 0 : int((leftMs + 999) / 1000);
}

QString QuizClock::leftText() const {
  const int left = secondsLeft();
  // The seconds are zero-padded to two digits. For example, 125 seconds left gives "2:05".
  return u"Остава време: %1:%2"_s.arg(left / 60).arg(left % 60, 2, 10, QChar(u'0'));
}

void QuizClock::check() {
  // Once expired, later calls emit nothing. This covers a direct call made after the ticker
  // stopped.
  if (m_expired) return;
  const int left = secondsLeft();
  emit ticked(leftText());
  // A single late check can cross several thresholds. In that case every passed warning is emitted
  // in order. No warning is given at 0, where only expired follows.
  while (m_warningsGiven < int(kWarnings.size()) && left <= kWarnings.at(m_warningsGiven).secondsLeft && left > 0)
    emit warned(QString::fromUtf16(kWarnings.at(m_warningsGiven++).message));
  if (left == 0) {
    m_expired = true;
    m_ticker.stop();
    emit expired();
  }
}
