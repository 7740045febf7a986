// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/exam_run.h"

#include "core/model/quiz_fingerprint.h"

using namespace Qt::Literals::StringLiterals;

ExamRun::ExamRun(const Content &content, bool handsIn, AttemptLedger ledger, std::function<qint64()> elapsedMs,
                 QObject *parent)
    : QObject(parent),
      m_quizKey(contentFingerprint(content)),
      m_settings(content.settings),
      m_isExam(handsIn || content.settings.classList.isGiven() || content.settings.attempts > 0 ||
               content.settings.minutes > 0),
      m_ledger(std::move(ledger)),
      m_elapsedMs(std::move(elapsedMs)),
      m_stage(m_isExam ? Stage::WaitingForName : Stage::Running) {}

bool ExamRun::isOpen(Command command) const {
  if (!m_isExam) return true;
  switch (command) {
    case Command::NewAttempt:
      return m_stage == Stage::WaitingForName || (m_stage == Stage::Ended && attemptsLeft());
    case Command::OpenQuiz:
    case Command::ClassResults:
      return m_stage != Stage::Running;
  }
  return false;
}

bool ExamRun::attemptsLeft() const { return m_settings.attempts == 0 || m_attemptNumber < m_settings.attempts; }

QString ExamRun::begin(const LearnerName &learner, int seenElsewhere) {
  // A quiz that is no exam starts again whenever the learner asks.
  if (!m_isExam) {
    m_stage = Stage::Running;
    emit begun();
    return {};
  }
  if (m_stage == Stage::Running) return {};
  const QString key = learner.key();
  const int before = std::max(m_ledger.begun(m_quizKey, key), seenElsewhere);
  if (m_settings.attempts > 0 && before >= m_settings.attempts)
    return u"Опитите за този тест свършиха: започнати са %1 от %2. Кажете на учителя."_s.arg(
        QString::number(before), QString::number(m_settings.attempts));
  m_learner = learner;
  m_attemptNumber = before + 1;
  m_startedAt = QDateTime::currentDateTime();
  // A ledger that cannot be written holds no attempt back: the begin
  // record in the hand-in folder still counts it.
  m_ledger.noteBegun(m_quizKey, key, m_startedAt);
  m_stage = Stage::Running;
  m_clock.reset();
  if (m_settings.minutes > 0) {
    m_clock = std::make_unique<QuizClock>(m_settings.minutes, m_elapsedMs);
    connect(m_clock.get(), &QuizClock::expired, this, &ExamRun::timeUp);
  }
  emit begun();
  return {};
}

void ExamRun::attach(MatchingSession *session) { m_session = session; }

void ExamRun::graded() {
  if (m_stage == Stage::Running) end(Ending::Graded);
}

bool ExamRun::leave() {
  if (!m_isExam || m_stage != Stage::Running) return false;
  if (m_session) m_session->gradeAtTimeUp();
  end(Ending::Unfinished);
  return true;
}

// Time up wins over whatever the learner was asked: the session is graded
// as it stands, and a question answered later finds the attempt ended.
void ExamRun::timeUp() {
  if (m_stage != Stage::Running) return;
  if (m_session) m_session->gradeAtTimeUp();
  end(Ending::TimeUp);
}

void ExamRun::end(Ending ending) {
  m_ending = ending;
  m_stage = Stage::Ended;
  if (m_clock) m_clock->stop();
  emit ended(ending);
}
