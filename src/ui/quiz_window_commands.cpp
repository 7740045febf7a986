// The quiz window's menu "Тест": opening another quiz, starting again, and
// the result shown, saved and printed; a quiz file dropped on the window.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPrinter>
#include <QStandardPaths>

#include "core/readers/problem_lines.h"
#include "core/session/quiz_result.h"
#include "ui/quiz_window.h"
#include "ui/result_document.h"
#include "ui/result_window.h"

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
  const QString path = m_dialogs.quizFilePath(this);
  if (!path.isEmpty()) openQuizFile(path);
}

// The learner is asked about the pairs only once the new quiz is there to
// take their place.
void QuizWindow::openQuizFile(const QString &path) {
  const std::optional<QuizFile> read = m_loader.read(path);
  if (!read) return;
  const QuizFile &file = *read;
  if (!file.isUsable()) {
    m_dialogs.showProblems(this, problemLines(path, file.problems));
    return;
  }
  const int chosen = file.quizzes.size() == 1 ? 0 : m_dialogs.chooseQuestion(this, file.names);
  if (chosen < 0 || chosen >= file.quizzes.size() || !mayDropPairs()) return;
  startSession(file.quizzes.at(chosen));
}

void QuizWindow::startAgain() {
  if (mayDropPairs()) startSession(m_session->content());
}

// Pairs recorded and not graded are the learner's work so far; graded ones
// are kept in the result for as long as it is needed.
bool QuizWindow::mayDropPairs() {
  if (m_session->isGraded() || m_session->recordedPairs().isEmpty()) return true;
  return m_dialogs.confirmDroppingPairs(this);
}

void QuizWindow::showResult() {
  if (!m_session->isGraded()) return;
  if (!m_resultWindow) {
    m_resultWindow = new ResultWindow(QuizResult::of(*m_session), this);
    m_resultWindow->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_resultWindow, &ResultWindow::saveAsked, this, &QuizWindow::saveResult);
    connect(m_resultWindow, &ResultWindow::printAsked, this, &QuizWindow::printResult);
  }
  m_resultWindow->show();
  m_resultWindow->raise();
  m_resultWindow->activateWindow();
}

// The learner's name is asked at the first result saved or printed, and
// kept for the rest of the run.
std::optional<ResultDocument> QuizWindow::resultDocument() {
  if (!m_session->isGraded()) return std::nullopt;
  if (!m_learner) m_learner = m_dialogs.learnerName(this);
  if (!m_learner) return std::nullopt;
  return ResultDocument(QuizResult::of(*m_session), *m_learner);
}

void QuizWindow::saveResult() {
  const std::optional<ResultDocument> document = resultDocument();
  if (!document) return;
  const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  const QString path = m_dialogs.savePath(this, documents.filePath(document->fileName()));
  if (path.isEmpty()) return;
  if (!document->writePdf(path))
    m_dialogs.warn(this, u"Резултатът не можа да се запише в „%1“."_s.arg(QDir::toNativeSeparators(path)));
}

void QuizWindow::printResult() {
  const std::optional<ResultDocument> document = resultDocument();
  if (!document) return;
  QPrinter printer(QPrinter::HighResolution);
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
