// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz window's menu "Тест": opening another quiz, starting again, and
// the result shown, saved and printed; a quiz file dropped on the window.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QStatusBar>

#include "core/export/result_document.h"
#include "core/handin/hand_in_check.h"
#include "core/handin/hand_in_desk.h"
#include "core/handin/remote_file_name.h"
#include "core/model/hand_in_address.h"
#include "core/readers/problem_lines.h"
#include "core/session/quiz_result.h"
#include "core/storage/atomic_file_writer.h"
#include "core/storage/documents_folder.h"
#include "ui/classwindow/class_results_window.h"
#include "ui/quiz/quiz_window.h"
#include "ui/quiz/result_window.h"
#include "widgets/announcer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The one local file a drag carries, or empty.
QString draggedFile(const QMimeData *data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().constFirst();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void QuizWindow::openQuiz() {
  if (!m_exam->isOpen(ExamRun::Command::OpenQuiz)) return;
  const QString path = m_dialogs.quizFilePath(this, {});
  if (!path.isEmpty()) openQuizFile(path);
}

// The learner is asked about the pairs only once the new quiz is there to
// take their place.
void QuizWindow::openQuizFile(const QString &path) {
  if (!m_exam->isOpen(ExamRun::Command::OpenQuiz)) return;
  const std::optional<QuizFile> read = m_loader.read(path);
  if (!read) return;
  const QuizFile &file = *read;
  if (!file.isUsable()) {
    m_dialogs.showProblems(this, problemLines(path, file.problems));
    return;
  }
  const int chosen = file.quizzes.size() == 1 ? 0 : m_dialogs.chooseQuestion(this, file.names);
  if (chosen < 0 || chosen >= file.quizzes.size()) return;
  const Content &quiz = file.quizzes.at(chosen);
  if (const std::optional<Problem> problem = HandInCheck::nowhereToGo(quiz, m_labHandInFolder)) {
    m_dialogs.showProblems(this, problemLines(path, {*problem}));
    return;
  }
  // Opening the quiz again is no way round the teacher's limit: its
  // attempts are counted as the learner gives the name.
  if (!mayDropPairs() || !m_exam->isOpen(ExamRun::Command::OpenQuiz)) return;
  makeExam(quiz);
  startSession(quiz, u"Отворен тест: "_s);
  m_exam->attach(m_session.get());
  askLearnerAtStart();
}

// An exam waiting for the name asks it again; one that ended begins the
// same learner's next attempt, while attempts remain. The question about
// the pairs may be open when the time runs out: the attempt has ended
// then, and its answer starts nothing.
void QuizWindow::startAgain() {
  if (!m_exam->isOpen(ExamRun::Command::NewAttempt)) return;
  if (m_exam->stage() == ExamRun::Stage::WaitingForName) {
    askName();
    return;
  }
  if (!mayDropPairs() || !m_exam->isOpen(ExamRun::Command::NewAttempt)) return;
  m_heard = u"Нов опит: "_s;
  beginAttempt(m_learner.value_or(LearnerName{}));
}

// Pairs recorded and not graded are the learner's work so far; graded ones
// are kept in the result for as long as it is needed.
bool QuizWindow::mayDropPairs() {
  if (m_session->isGraded() || m_session->recordedPairs().isEmpty()) return true;
  return m_dialogs.confirmDroppingPairs(this);
}

void QuizWindow::showResult() {
  if (!learnerMaySeeResult()) return;
  if (!m_resultWindow) {
    QuizResult result = answerSheet(m_learner.value_or(LearnerName{})).result;
    result.withAnswers = m_session->showsAnswers();
    m_resultWindow = new ResultWindow(result, this);
    m_resultWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_resultWindow->setWrittenLine(m_writtenLine);
    connect(m_resultWindow, &ResultWindow::saveAsked, this, &QuizWindow::saveResult);
    connect(m_resultWindow, &ResultWindow::printAsked, this, &QuizWindow::printResult);
  }
  m_resultWindow->show();
  m_resultWindow->raise();
  m_resultWindow->activateWindow();
}

// Set at the start, before any attempt: the quiz becomes an exam.
void QuizWindow::setLabHandInFolder(const QString &folder) {
  m_labHandInFolder = folder;
  if (m_exam->stage() == ExamRun::Stage::Ended || m_session->isGraded()) return;
  makeExam(m_session->content());
  showNewSession();
  askLearnerAtStart();
}

QString QuizWindow::handInFolder() const { return handInFolderOf(m_session->content()); }

QString QuizWindow::handInFolderOf(const Content &content) const {
  return m_labHandInFolder.isEmpty() ? content.handInFolder : m_labHandInFolder;
}

const ClassList &QuizWindow::classList() const { return m_session->content().settings.classList; }

// An exam says at once when its folder cannot take the result, and asks
// who takes it before its attempt begins; the event loop asks, so that
// the window stands behind the question.
void QuizWindow::askLearnerAtStart() {
  const auto waiting = [this] { return m_exam->stage() == ExamRun::Stage::WaitingForName; };
  if (!waiting() || m_askingAtStart) return;
  m_askingAtStart = true;
  QMetaObject::invokeMethod(
      this,
      [this, waiting] {
        m_askingAtStart = false;
        if (!waiting()) return;
        if (!handInFolder().isEmpty()) warnOfUnwritableFolder();
        askName();
      },
      Qt::QueuedConnection);
}

void QuizWindow::warnOfUnwritableFolder() {
  const QString problem = HandInCheck::folderProblem(handInFolder());
  if (problem.isEmpty()) return;
  m_dialogs.warn(this,
                 u"Резултатът няма да може да се предаде в „%1“: %2. Кажете на учителя. В края ще можете "
                 "да запазите резултата другаде."_s.arg(HandInCheck::shownPlace(handInFolder()), problem));
}

// The result goes into the hand-in folder under a name of its own, or to
// its server through the outbox; the learner who did not give a name at
// the start is asked now.
void QuizWindow::handIn() {
  const QString folder = handInFolder();
  if (folder.isEmpty()) return;
  if (!m_learner) m_learner = m_dialogs.learnerName(this, std::nullopt, classList());
  if (!m_learner) {
    setNotHandedIn(true);
    offerSavingElsewhere(u"Резултатът не е предаден: няма име на ученик."_s);
    return;
  }
  const ResultDocument document(answerSheet(*m_learner));
  const AnswerSheet &sheet = document.sheet();
  const HandInDesk::Outcome outcome = m_desk->handInResult(
      folder, {document.fileName(), document.fileName(RemoteFileName::tagOf(sheet.run, sheet.result.gradedAt)),
               document.pdf(), sheet.learner.shown(), m_session->content().settings.authority.pem});
  setNotHandedIn(outcome.kind == HandInDesk::Outcome::Kind::Failed);
  if (outcome.kind == HandInDesk::Outcome::Kind::Written) tellWritten(u"Предадено"_s, outcome.path);
  if (outcome.kind == HandInDesk::Outcome::Kind::Failed) offerSavingElsewhere(outcome.failure);
}

// The desk's news of results on their way to a server: in the status bar,
// the information box and to a screen reader.
void QuizWindow::connectDesk() {
  connect(m_desk, &HandInDesk::waitingChanged, this, &QuizWindow::showWaiting);
  connect(m_desk, &HandInDesk::sending, this,
          [this](const QString &server) { statusBar()->showMessage(u"Предава се на %1…"_s.arg(server)); });
  connect(m_desk, &HandInDesk::delivered, this, [this](const QString &where, bool own) {
    if (own) m_announcer->sayAfter(u"Предадено."_s);
    setHandInLine({});
    tellWhereWritten(u"Предадено: "_s + where);
  });
  const auto say = [this](const QString &line, bool after) {
    statusBar()->showMessage(line);
    setHandInLine(line);
    after ? m_announcer->sayAfter(line) : m_announcer->say(line);
  };
  connect(m_desk, &HandInDesk::notDelivered, this, [say](const QString &why) { say(why, true); });
  connect(m_desk, &HandInDesk::noticed, this, [say](const QString &notice) { say(notice, false); });
}

// The status bar counts what waits for its server while anything does.
void QuizWindow::showWaiting(int count) {
  m_waiting = count;
  if (count > 0)
    statusField(m_waitingField, u"waitingField"_s)->setText(u"Непредадени резултати: %1"_s.arg(count));
  else if (m_waitingField)
    m_waitingField->hide();
  showSession();
}

void QuizWindow::handInAgain() {
  if (m_notHandedIn) handIn();
  m_desk->sendWaiting();
}

// Results waiting for their server are safe in the outbox: "Exit" says
// they go at the next start and does not hold the learner back.
bool QuizWindow::mayExit() {
  if (m_notHandedIn) return m_dialogs.confirmExitWithoutHandIn(this);
  const int waiting = m_desk->waiting();
  if (waiting > 0)
    m_dialogs.warn(this,
                   u"Непредадени резултати: %1. Те са запазени на този компютър и ще бъдат предадени, "
                   "когато програмата се пусне отново."_s.arg(waiting));
  return true;
}

// A result handed in or saved is safe: the status bar, the result window
// and a screen reader say where it went.
void QuizWindow::tellWritten(const QString &done, const QString &path) {
  setNotHandedIn(false);
  tellWhereWritten(done + u": "_s + QDir::toNativeSeparators(path));
  m_announcer->say(u"%1: „%2“."_s.arg(done, QFileInfo(path).fileName()));
}

// Under feedback "без" the learner's own copy would show the answers:
// the result can only be handed in again. Leaving, the learner is asked
// nothing.
void QuizWindow::offerSavingElsewhere(const QString &message) {
  if (m_leaving || m_session->content().settings.feedback == Feedback::None) {
    m_announcer->say(message);
    m_dialogs.warn(this, message + u" Опитайте „Предай отново“ от менюто „Тест“."_s);
    return;
  }
  if (m_dialogs.offerSavingElsewhere(this, message)) saveResult();
}

// The status bar keeps saying so, and "Предай отново" is offered, while
// the result is not handed in.
void QuizWindow::setNotHandedIn(bool notHandedIn) {
  m_notHandedIn = notHandedIn;
  if (notHandedIn)
    statusField(m_notHandedInField, u"notHandedInField"_s)->setText(u"Резултатът не е предаден"_s);
  else if (m_notHandedInField)
    m_notHandedInField->hide();
  showSession();
}

// The learner's name is asked at every result saved or printed, filled in
// with what was typed before, so that a typo can be mended.
std::optional<ResultDocument> QuizWindow::resultDocument() {
  if (!learnerMaySeeResult()) return std::nullopt;
  const std::optional<LearnerName> learner = m_dialogs.learnerName(this, m_learner, classList());
  if (!learner) return std::nullopt;
  m_learner = learner;
  // The learner's own copy shows what the teacher's feedback lets the
  // learner see; the handed-in copy is the teacher's, with everything.
  AnswerSheet sheet = answerSheet(*m_learner);
  sheet.result.withAnswers = m_session->showsAnswers();
  return ResultDocument(sheet);
}

void QuizWindow::saveResult() {
  const std::optional<ResultDocument> document = resultDocument();
  if (!document) return;
  QString path = m_dialogs.savePath(this, QDir(DocumentsFolder::path()).filePath(document->fileName()));
  if (path.isEmpty()) return;
  // The dialog asked before replacing the name typed, not the name with
  // ".pdf" added: a file of that name is kept.
  const bool typedWithEnding = path.endsWith(u".pdf"_s, Qt::CaseInsensitive);
  if (!typedWithEnding) path += u".pdf"_s;
  writeResult(*document, path, typedWithEnding);
}

// A result not saved says why, and where else it may go.
void QuizWindow::writeResult(const ResultDocument &document, const QString &path, bool mayReplace) {
  const QFileInfo target(path);
  const WriteOutcome outcome =
      mayReplace ? AtomicFileWriter::replace(path, document.pdf())
                 : AtomicFileWriter::writeNew(target.absolutePath(), target.fileName(), document.pdf());
  if (outcome.ok())
    tellWritten(u"Запазено"_s, outcome.path);
  else
    offerSavingElsewhere(u"Резултатът не можа да се запише в „%1“: %2. Той остава в прозореца."_s.arg(
        QDir::toNativeSeparators(path), outcome.error));
}

// The status bar and the result window say where the result went.
void QuizWindow::tellWhereWritten(const QString &line) {
  m_writtenLine = line;
  statusBar()->showMessage(line);
  if (m_resultWindow) m_resultWindow->setWrittenLine(line);
}

void QuizWindow::showClassResults() {
  if (!m_exam->isOpen(ExamRun::Command::ClassResults)) return;
  const QString folder = m_dialogs.resultsFolder(this);
  if (folder.isEmpty()) return;
  delete m_classWindow;
  m_classWindow = new ClassResultsWindow(folder, m_dialogs, this);
  m_classWindow->setAttribute(Qt::WA_DeleteOnClose);
  m_classWindow->show();
}

void QuizWindow::printResult() {
  const std::optional<ResultDocument> document = resultDocument();
  if (!document) return;
  QPrinter printer(QPrinter::HighResolution);
  // The print dialog proposes this name when printing into a file.
  printer.setDocName(QFileInfo(document->fileName()).completeBaseName());
  if (m_dialogs.setUpPrinter(this, printer)) document->print(printer);
}

void QuizWindow::dragEnterEvent(QDragEnterEvent *event) {
  if (!draggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void QuizWindow::dropEvent(QDropEvent *event) {
  const QString path = draggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  openQuizFile(path);
}
