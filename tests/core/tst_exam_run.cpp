// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/exam/exam_run.h"
#include "fixtures/contents.h"
#include "fixtures/session_steps.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct Rules {
  int attempts = 0;
  int minutes = 0;
  bool handsIn = true;
};

// A learner at one computer, moving through an exam as the window lets
// them: each move is a word of a script, and what it leads to is read
// back from the exam alone.
class Desk {
 public:
  Desk(const Rules &rules, const QString &ledgerFolder) : m_rules(rules), m_ledgerFolder(ledgerFolder) {
    m_content = contentWith(4, 1);
    m_content.settings.attempts = rules.attempts;
    m_content.settings.minutes = rules.minutes;
    restart();
  }

  // One move; false when the window would not offer it.
  bool move(const QString &word) {
    if (word == u"name") return give(u"Иван Петров"_s);
    if (word == u"other-name") return give(u"Мария Иванова"_s);
    if (word == u"pairs") return record();
    if (word == u"grade") return grade();
    if (word == u"again") return again();
    if (word == u"exit") return m_exam->leave();
    if (word == u"time-up") return timeUp();
    if (word == u"restart") return restart();
    // "Нов опит" asked while pairs are recorded: the question about them
    // is open when the time runs out, and "Да" comes after.
    if (word == u"again-asked") return m_exam->isOpen(ExamRun::Command::NewAttempt);
    if (word == u"again-answered") return m_exam->isOpen(ExamRun::Command::NewAttempt) && again();
    qFatal("unknown move");
  }

  ExamRun &exam() { return *m_exam; }
  MatchingSession *session() { return m_session.get(); }
  int begun() const { return m_begun; }
  const QString &refused() const { return m_refused; }
  QList<AttemptEnding> endings() const { return m_endings; }

 private:
  bool give(const QString &name) {
    m_refused = m_exam->begin({name, u"7б"_s});
    return m_refused.isEmpty();
  }
  bool record() {
    if (!m_session || m_exam->stage() != ExamRun::Stage::Running) return false;
    recordPair(*m_session, 0, 0);
    return true;
  }
  bool grade() {
    if (!m_session || m_session->isGraded() || m_exam->stage() != ExamRun::Stage::Running) return false;
    m_session->gradeAtTimeUp();
    m_exam->graded();
    return true;
  }
  bool again() {
    if (!m_exam->isOpen(ExamRun::Command::NewAttempt)) return false;
    return give(m_exam->learner() ? m_exam->learner()->name : u"Иван Петров"_s);
  }
  bool timeUp() {
    if (!m_exam->clock()) return false;
    m_elapsedMs = qint64(m_rules.minutes) * 60 * 1000;
    m_exam->clock()->check();
    return true;
  }
  // The program started again on the same computer: the ledger stays.
  bool restart() {
    m_session.reset();
    m_exam = std::make_unique<ExamRun>(m_content, m_rules.handsIn, AttemptLedger(m_ledgerFolder),
                                       [this] { return m_elapsedMs; });
    QObject::connect(m_exam.get(), &ExamRun::begun, [this] {
      ++m_begun;
      m_elapsedMs = 0;
      m_session = std::make_unique<MatchingSession>(m_content);
      m_exam->attach(m_session.get());
    });
    QObject::connect(m_exam.get(), &ExamRun::ended, [this](AttemptEnding ending) { m_endings << ending; });
    return true;
  }

  Rules m_rules;
  QString m_ledgerFolder;
  Content m_content;
  std::unique_ptr<ExamRun> m_exam;
  std::unique_ptr<MatchingSession> m_session;
  qint64 m_elapsedMs = 0;
  int m_begun = 0;
  QString m_refused;
  QList<AttemptEnding> m_endings;
};

QString openCommands(const ExamRun &exam) {
  QStringList open;
  if (exam.isOpen(ExamRun::Command::NewAttempt)) open << u"again"_s;
  if (exam.isOpen(ExamRun::Command::OpenQuiz)) open << u"open"_s;
  if (exam.isOpen(ExamRun::Command::ClassResults)) open << u"class"_s;
  return open.join(u' ');
}

QString endingWord(AttemptEnding ending) {
  switch (ending) {
    case AttemptEnding::Graded:
      return u"graded"_s;
    case AttemptEnding::TimeUp:
      return u"time-up"_s;
    case AttemptEnding::Unfinished:
      return u"unfinished"_s;
  }
  return {};
}

}  // namespace

// The exam's rules as a table of learner moves: each row is what a
// learner after a better mark tries, and what the exam lets follow.
class TestExamRun : public QObject {
  Q_OBJECT

 private slots:
  void moves_data() {
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("moves");
    // The moves the exam refused, by their place in the script.
    QTest::addColumn<QString>("refusedMoves");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("open");
    QTest::addColumn<int>("begun");
    QTest::addColumn<QString>("endings");

    QTest::newRow("no phrase and no clock before the name")
        << 1 << 40 << u""_s << u""_s << u"waiting"_s << u"again open class"_s << 0 << u""_s;
    QTest::newRow("the name begins the attempt and closes the way round")
        << 1 << 40 << u"name pairs"_s << u""_s << u"running"_s << u""_s << 1 << u""_s;
    QTest::newRow("no new attempt during one")
        << 3 << 0 << u"name pairs again"_s << u"2"_s << u"running"_s << u""_s << 1 << u""_s;
    QTest::newRow("after grading, again while attempts remain")
        << 2 << 0 << u"name grade again grade again"_s << u"4"_s << u"ended"_s << u"open class"_s << 2
        << u"graded graded"_s;
    QTest::newRow("no limit: again after every grading")
        << 0 << 0 << u"name grade again grade again"_s << u""_s << u"running"_s << u""_s << 3
        << u"graded graded"_s;
    QTest::newRow("exit hands the attempt in unfinished")
        << 1 << 0 << u"name pairs exit"_s << u""_s << u"ended"_s << u"open class"_s << 1 << u"unfinished"_s;
    QTest::newRow("exit before the name leaves nothing to hand in")
        << 1 << 0 << u"exit"_s << u"0"_s << u"waiting"_s << u"again open class"_s << 0 << u""_s;
    QTest::newRow("a restart gives no fresh attempt")
        << 1 << 40 << u"name pairs exit restart name"_s << u"4"_s << u"waiting"_s << u"again open class"_s << 1
        << u"unfinished"_s;
    QTest::newRow("a restart with attempts left begins the next")
        << 2 << 0 << u"name grade restart name"_s << u""_s << u"running"_s << u""_s << 2 << u"graded"_s;
    QTest::newRow("another learner at the same computer has attempts of their own")
        << 1 << 0 << u"name grade restart other-name"_s << u""_s << u"running"_s << u""_s << 2 << u"graded"_s;
    QTest::newRow("time up grades the attempt as it stands")
        << 2 << 40 << u"name pairs time-up"_s << u""_s << u"ended"_s << u"again open class"_s << 1
        << u"time-up"_s;
    QTest::newRow("time up wins over the open question")
        << 1 << 40 << u"name pairs again-asked time-up again-answered"_s << u"2 4"_s << u"ended"_s
        << u"open class"_s << 1 << u"time-up"_s;
    QTest::newRow("grading after time up changes nothing")
        << 1 << 40 << u"name time-up grade"_s << u"2"_s << u"ended"_s << u"open class"_s << 1 << u"time-up"_s;
    QTest::newRow("no time limit: no clock to run out")
        << 1 << 0 << u"name time-up"_s << u"1"_s << u"running"_s << u""_s << 1 << u""_s;
  }

  void moves() {
    QFETCH(int, attempts);
    QFETCH(int, minutes);
    QFETCH(QString, moves);
    QFETCH(QString, refusedMoves);
    QFETCH(QString, stage);
    QFETCH(QString, open);
    QFETCH(int, begun);
    QFETCH(QString, endings);
    QTemporaryDir ledger;
    Desk desk({attempts, minutes}, ledger.path());
    QStringList refused;
    const QStringList words = moves.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i)
      if (!desk.move(words.at(i))) refused << QString::number(i);
    QCOMPARE(refused.join(u' '), refusedMoves);
    static const QStringList stages{u"waiting"_s, u"running"_s, u"ended"_s};
    QCOMPARE(stages.value(int(desk.exam().stage())), stage);
    QCOMPARE(openCommands(desk.exam()), open);
    QCOMPARE(desk.begun(), begun);
    QStringList ended;
    for (AttemptEnding ending : desk.endings()) ended << endingWord(ending);
    QCOMPARE(ended.join(u' '), endings);
    // However it ended, the session it ended on is graded.
    if (desk.exam().stage() == ExamRun::Stage::Ended) QVERIFY(desk.session() && desk.session()->isGraded());
  }

  // The attempt refused at the name says why; the hand-in folder's count
  // refuses as this computer's ledger does.
  void refusalSaysWhy() {
    QTemporaryDir ledger;
    Desk desk({2, 0}, ledger.path());
    QVERIFY(!desk.exam().begin({u"Иван Петров"_s, u"7б"_s}, 2).isEmpty());
    QCOMPARE(desk.exam().begin({u"Иван Петров"_s, u"7б"_s}, 2),
             u"Опитите за този тест свършиха: започнати са 2 от 2. Кажете на учителя."_s);
    QCOMPARE(desk.exam().stage(), ExamRun::Stage::WaitingForName);
    QVERIFY(desk.exam().begin({u"Иван Петров"_s, u"7б"_s}, 1).isEmpty());
    QCOMPARE(desk.exam().attemptNumber(), 2);
  }

  // The clock expires at 0 left, not a second before.
  void clockExpiresAtZero() {
    qint64 elapsed = 0;
    QuizClock clock(1, [&elapsed] { return elapsed; });
    bool expired = false;
    connect(&clock, &QuizClock::expired, this, [&expired] { expired = true; });
    elapsed = 59 * 1000 + 1;
    clock.check();
    QCOMPARE(clock.secondsLeft(), 1);
    QVERIFY(!expired);
    elapsed = 60 * 1000;
    clock.check();
    QVERIFY(expired);
  }

  // A quiz that is no exam runs as it always has: every command open, no
  // name asked.
  void aQuizThatIsNoExam() {
    QTemporaryDir ledger;
    Desk desk({0, 0, false}, ledger.path());
    QVERIFY(!desk.exam().isExam());
    QCOMPARE(desk.exam().stage(), ExamRun::Stage::Running);
    QCOMPARE(openCommands(desk.exam()), u"again open class"_s);
    QVERIFY(!desk.exam().leave());
  }
};

QTEST_GUILESS_MAIN(TestExamRun)
#include "tst_exam_run.moc"
