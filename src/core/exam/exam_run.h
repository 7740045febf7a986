// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "core/exam/attempt_ledger.h"
#include "core/session/learner_name.h"
#include "core/session/matching_session.h"
#include "core/session/quiz_clock.h"
#include "core/session/quiz_result.h"

// The exam's rules over the sessions of one quiz in one window. A quiz is
// an exam when it is handed in, given to a class on a list, or limits the
// attempts or the time; any other quiz runs as it always has, with every
// command open.
//
// An exam's attempt begins when the learner gives the name: no phrase is
// shown and no clock runs before. The attempt then ends in one of three
// ways: the learner grades it, the time runs out, or the learner leaves
// (Exit, the window closed) and what is recorded is handed in unfinished.
// While it runs, nothing starts it again: "Нов опит" and "Отвори тест…"
// are closed, and so is the class's table. Attempts are counted when they
// begin, across runs (the ledger) and in the hand-in folder when it can be
// read.
class ExamRun : public QObject {
  Q_OBJECT

 public:
  enum class Stage { WaitingForName, Running, Ended };
  using Ending = AttemptEnding;
  enum class Command { NewAttempt, OpenQuiz, ClassResults };

  // `handsIn`: the quiz's results go to a folder or a server.
  // `elapsedMs` drives the clock in tests; by default a monotonic timer.
  ExamRun(const Content &content, bool handsIn, AttemptLedger ledger = AttemptLedger(),
          std::function<qint64()> elapsedMs = {}, QObject *parent = nullptr);

  bool isExam() const { return m_isExam; }
  Stage stage() const { return m_stage; }
  bool isOpen(Command command) const;
  // Whether the learner may take one more attempt after this one.
  bool attemptsLeft() const;

  // The learner gives the name, for the first attempt or for "Нов опит":
  // empty when the attempt begins, else why it may not (the attempts are
  // used up). `seenElsewhere` counts the attempts of this learner found
  // in the hand-in folder.
  QString begin(const LearnerName &learner, int seenElsewhere = 0);
  // The session the attempt runs on, made by the window once begun.
  void attach(MatchingSession *session);
  // The learner graded the session; it was graded by the learner's own
  // press of "Оцени".
  void graded();
  // Exit or the window closed: an attempt under way is graded as it
  // stands and ends unfinished. True when it was under way.
  bool leave();

  const std::optional<LearnerName> &learner() const { return m_learner; }
  // The attempt's number for this learner, counting earlier ones; its
  // start, and how it ended.
  int attemptNumber() const { return m_attemptNumber; }
  const QDateTime &startedAt() const { return m_startedAt; }
  Ending ending() const { return m_ending; }
  QuizClock *clock() const { return m_clock.get(); }

  // "Времето изтече."
  static inline const QString kTimeUp = QStringLiteral("Времето изтече.");

 signals:
  // An attempt began: the window shows a new session and hands the
  // begin record in.
  void begun();
  // The attempt ended; the session is graded. The window shows the
  // result and hands it in.
  void ended(AttemptEnding ending);

 private:
  void end(Ending ending);
  void timeUp();

  const QString m_quizKey;
  const QuizSettings m_settings;
  const bool m_isExam;
  AttemptLedger m_ledger;
  std::function<qint64()> m_elapsedMs;
  Stage m_stage;
  Ending m_ending = Ending::Graded;
  std::optional<LearnerName> m_learner;
  int m_attemptNumber = 0;
  QDateTime m_startedAt;
  std::unique_ptr<QuizClock> m_clock;
  QPointer<MatchingSession> m_session;
};
