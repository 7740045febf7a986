// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/quiz_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "core/classwork/begun_attempts.h"
#include "core/handin/hand_in_desk.h"
#include "core/model/hand_in_address.h"
#include "core/model/quiz_fingerprint.h"
#include "core/readers/pictures/picture_loader.h"
#include "core/session/learner_order.h"
#include "core/sheet/begin_record.h"
#include "settings/appearance_dialog.h"
#include "ui/pictures/picture_box.h"
#include "ui/pictures/picture_viewer.h"
#include "widgets/announcer.h"
#include "widgets/choice_list_view.h"
#include "widgets/outer_size_keeper.h"
#include "widgets/palette_colours.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kRight(0, 255, 0);
const QColor kWrong(255, 0, 0);

const QString kWaitingForName =
    u"Тестът започва, щом въведете името си. Прозорецът за името се отваря отново с „Нов опит“ (Ctrl+N) от "
    "менюто „Тест“."_s;

}  // namespace

QuizWindow::QuizWindow(const Content &content)
    : m_session(std::make_unique<MatchingSession>(content, LearnerOrder::randomSeed())), m_desk(new HandInDesk(this)) {
  makeExam(content);
  buildWindow();
  buildMenu();
  chainTabOrder();
  keepOuterWidth();
  setAcceptDrops(true);
  showNewSession();
  centreOnScreen();
  askLearnerAtStart();
  connectDesk();
}

// "Оцени" ends the attempt; nothing is pressed before an exam's begins.
void QuizWindow::pressButton(Button button) {
  if (m_exam->stage() == ExamRun::Stage::WaitingForName) return;
  const bool wasGraded = m_session->isGraded();
  m_session->press(button);
  if (!wasGraded && m_session->isGraded()) m_exam->graded();
}

// The rules of the quiz on screen; a quiz that is handed in is an exam.
void QuizWindow::makeExam(const Content &content) {
  m_exam = std::make_unique<ExamRun>(content, !handInFolderOf(content).isEmpty());
  m_waitingLine.clear();
  connect(m_exam.get(), &ExamRun::begun, this, &QuizWindow::attemptBegun);
  connect(m_exam.get(), &ExamRun::ended, this, &QuizWindow::attemptEnded);
}

// The name begins an exam's attempt, with the learner's name kept for
// the next one; the list is offered whatever was typed before.
void QuizWindow::askName() {
  const std::optional<LearnerName> learner = m_dialogs.learnerName(this, m_learner, classList());
  if (learner) beginAttempt(*learner);
}

// Attempts this learner began that the hand-in folder shows count as
// those of this computer do.
void QuizWindow::beginAttempt(const LearnerName &learner) {
  const QString folder = handInFolder();
  const int seen = folder.isEmpty() || HandInAddress::isAddress(folder)
                       ? 0
                       : begunAttemptsIn(folder, contentFingerprint(m_session->content()), learner.key());
  const QString refused = m_exam->begin(learner, seen);
  if (refused.isEmpty()) return;
  m_waitingLine = refused;
  showSession();
  m_announcer->say(refused);
  m_dialogs.warn(this, refused);
}

// A new session in the learner's own order, the clock, and the record
// that the attempt began, handed in at once.
void QuizWindow::attemptBegun() {
  if (m_exam->learner()) m_learner = m_exam->learner();
  startSession(m_session->content(), std::exchange(m_heard, {}));
  m_exam->attach(m_session.get());
  showClock();
  if (m_exam->isExam()) handInBegin();
}

// The time left stands at the status bar's right while an attempt runs
// under a limit.
void QuizWindow::showClock() {
  for (QLabel *field : {m_clockField, m_markField})
    if (field) field->hide();
  QuizClock *clock = m_exam->clock();
  if (!clock) return;
  QLabel *field = statusField(m_clockField, u"clockField"_s);
  field->setText(clock->leftText());
  connect(clock, &QuizClock::ticked, field, &QLabel::setText);
  connect(clock, &QuizClock::warned, this, [this](const QString &message) {
    statusBar()->showMessage(message, 60 * 1000);
    m_announcer->say(message);
  });
}

// However the attempt ended, the session is graded: its result goes to
// the hand-in folder. Time up stays written beside the hand-in's line; the
// session has said it with the grade.
void QuizWindow::attemptEnded(AttemptEnding ending) {
  if (ending == AttemptEnding::TimeUp) {
    statusField(m_clockField, u"clockField"_s)->setText(ExamRun::kTimeUp);
  } else if (m_clockField) {
    m_clockField->hide();
  }
  showMark();
  showSession();
  handIn();
}

// The record of a begun attempt goes where its result will, through the
// same safe write or outbox; a record that does not go is said, and the
// attempt goes on.
void QuizWindow::handInBegin() {
  const QString folder = handInFolder();
  if (folder.isEmpty() || !m_learner) return;
  const BeginRecord record =
      BeginRecord::of(m_session->content(), *m_learner, m_exam->attemptNumber(), m_exam->startedAt());
  const QString problem =
      m_desk->handInRecord(folder, {record.fileName(), record.fileName(), record.bytes(), m_learner->shown(),
                                    m_session->content().settings.authority.pem});
  if (!problem.isEmpty()) statusBar()->showMessage(problem);
}

// The handed-in sheet: everything, with how and when the attempt ran.
AnswerSheet QuizWindow::answerSheet(const LearnerName &learner) const {
  AnswerSheet sheet = AnswerSheet::of(*m_session, learner);
  sheet.attempt = m_exam->attemptNumber();
  sheet.result.startedAt = m_exam->startedAt();
  if (m_exam->stage() == ExamRun::Stage::Ended) sheet.result.ending = m_exam->ending();
  return sheet;
}

// The mark on the teacher's scale stands in the status bar: the status
// label keeps its size and its "Верни: N%".
void QuizWindow::showMark() {
  const std::optional<int> mark = m_session->mark();
  if (mark && m_session->content().settings.feedback != Feedback::None)
    statusField(m_markField, u"markField"_s)->setText(u"Оценка: "_s + MarkScale::nameOf(*mark));
}

// A field of its own at the status bar's right, made when first needed:
// a quiz without a time limit keeps the window as it always was.
QLabel *QuizWindow::statusField(QLabel *&field, const QString &name) {
  if (!field) {
    field = new QLabel(this);
    field->setObjectName(name);
    statusBar()->addPermanentWidget(field);
  }
  field->show();
  return field;
}

// Under feedback "без" the learner has no result to see, save or print.
bool QuizWindow::learnerMaySeeResult() const {
  return m_session->isGraded() && m_session->content().settings.feedback != Feedback::None;
}

// A shuffled quiz stands in the learner's own order once the name is
// known, else in an order of the run's own.
quint64 QuizWindow::orderSeed(const Content &content) const {
  return m_learner ? LearnerOrder::seedFor(content, *m_learner) : LearnerOrder::randomSeed();
}

QuizWindow::~QuizWindow() {
  delete m_dialog;
  delete m_resultWindow;
  delete m_classWindow;
}

// A new session on `content`, which may be the present session's own: the
// views take its lists before the session they showed goes. A screen
// reader hears `heard` and the quiz's title and count.
void QuizWindow::startSession(const Content &content, const QString &heard) {
  const std::unique_ptr<MatchingSession> previous =
      std::exchange(m_session, std::make_unique<MatchingSession>(content, orderSeed(content)));
  showLists();
  placeLists(m_session->content().layout);
  m_outerWidth->apply();
  m_panelPictures.clear();
  delete m_resultWindow;
  m_writtenLine.clear();
  showNewSession();
  m_lists[0]->setFocus();
  if (m_exam->stage() != ExamRun::Stage::WaitingForName) m_announcer->say(heard + m_session->startMessage());
}

// No phrase shows before an exam's attempt begins.
void QuizWindow::showLists() {
  const bool waiting = m_exam->stage() == ExamRun::Stage::WaitingForName;
  m_lists[0]->setList(waiting ? m_noPhrases : m_session->phrases());
  m_lists[1]->setList(waiting ? m_noPhrases : m_session->meanings());
  m_lists[2]->setList(waiting ? m_noPhrases : m_session->pairs());
}

// The session as at start-up: title, status, information, buttons, mark and
// picture.
void QuizWindow::showNewSession() {
  connect(m_session.get(), &MatchingSession::changed, this, &QuizWindow::showSession);
  connect(m_session.get(), &MatchingSession::pictureShown, this, &QuizWindow::showPicture);
  connect(m_session.get(), &MatchingSession::announced, m_announcer, &Announcer::say);
  setWindowTitle(m_session->content().title);
  showLists();
  showSession();
  showPicture(m_session->pictureItem());
}

// The information box keeps its text, and the learner's place in it, until
// the text itself changes.
// Before an exam's attempt begins, the information box says how it
// begins and no button is on.
void QuizWindow::showSession() {
  const bool waiting = m_exam->stage() == ExamRun::Stage::WaitingForName;
  m_statusLabel->setText(m_session->status());
  // A hand-in's message longer than the status bar stands whole below
  // the session's own lines.
  const QString own = !waiting ? m_session->information() : m_waitingLine.isEmpty() ? kWaitingForName : m_waitingLine;
  const QString information = m_handInLine.isEmpty() ? own : own + u"\r\n\r\n"_s + m_handInLine;
  if (m_infoBox->text() != information) m_infoBox->setText(information);
  // The mark of the chosen pair is set before grading and shown after;
  // under feedback that shows no pair's mark, no widget holds one.
  const bool right = m_session->markSaysRight();
  setBackground(*m_markBox, right ? kRight : kWrong);
  m_markBox->setText(!m_session->showsAnswers() ? QString() : right ? u"ДА"_s : u"НЕ"_s);
  m_markBox->setVisible(m_session->isGraded() && m_session->showsAnswers());
  for (int button = 0; button < 4; ++button)
    m_buttons[button]->setEnabled(!waiting && m_session->isEnabled(Button(button)));
  for (QAction *action : std::as_const(m_resultActions)) action->setEnabled(learnerMaySeeResult());
  m_startAgainAction->setEnabled(m_exam->isOpen(ExamRun::Command::NewAttempt));
  m_openQuizAction->setEnabled(m_exam->isOpen(ExamRun::Command::OpenQuiz));
  m_classResultsAction->setEnabled(m_exam->isOpen(ExamRun::Command::ClassResults));
  m_handInAgainAction->setEnabled(m_notHandedIn || m_waiting > 0);
}

// The panel shows the item's picture, or stays blank; an open enlarged view
// closes.
void QuizWindow::showPicture(int item) {
  m_picturePanel->setPixmap(panelPicture(item));
  if (m_viewer) m_viewer->hide();
}

// Pictures are decoded when first shown, to the size of the panel.
QPixmap QuizWindow::panelPicture(int item) {
  const QString file = m_session->content().items.value(item).picture;
  if (file.isEmpty()) return {};
  auto cached = m_panelPictures.constFind(item);
  if (cached == m_panelPictures.cend())
    cached = m_panelPictures.insert(item, QPixmap::fromImage(loadPicture(file, m_picturePanel->size())));
  return *cached;
}

void QuizWindow::openPicture() {
  const QString file = m_session->content().items.value(m_session->pictureItem()).picture;
  if (file.isEmpty()) return;
  const QImage picture = loadPicture(file, QSize());
  if (picture.isNull()) return;
  if (!m_viewer) m_viewer = std::make_unique<PictureViewer>();
  m_viewer->setTitle(m_session->content().title);
  m_viewer->showPicture(picture);
}

// Modeless and without owner; a second "Color" brings the open one forward.
void QuizWindow::openAppearanceDialog() {
  if (!m_dialog) {
    // Modeless, over the quiz window: it opens over it and stays above it.
    m_dialog = new AppearanceDialog(m_appearance, this);
    connect(m_dialog, &AppearanceDialog::applied, this, &QuizWindow::applyAppearance);
    m_dialog->adjustSize();
    m_dialog->move(frameGeometry().center() - m_dialog->rect().center());
  }
  m_dialog->show();
  m_dialog->raise();
  m_dialog->activateWindow();
}

// The window background, the background and text colour of the lists, the
// information box and the status label, and the font of the lists and the
// information box. The buttons keep their colours.
void QuizWindow::applyAppearance() {
  setBackground(*m_client, m_appearance.colours[Appearance::WindowBackground]);
  const QList<QWidget *> fields{m_lists[0], m_lists[1], m_lists[2], m_infoBox, m_statusLabel};
  for (QWidget *field : fields) {
    setBackground(*field, m_appearance.colours[Appearance::FieldBackground]);
    setTextColour(*field, m_appearance.colours[Appearance::FieldText]);
  }
  for (QWidget *field : fields.first(4)) {
    QFont font = field->font();
    font.setFamily(m_appearance.fontFamily);
    font.setPointSize(m_appearance.pointSize);
    field->setFont(font);
  }
}

// A result not handed in is the learner's work: only then does "Exit" ask.
// An exam's attempt under way is handed in unfinished, and Exit ends at
// once.
void QuizWindow::exitProgram() {
  m_leaving = true;
  if (!m_exam->leave() && !mayExit()) {
    m_leaving = false;
    return;
  }
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget *window : windows) window->hide();
  QCoreApplication::exit(0);
}

void QuizWindow::closeEvent(QCloseEvent *event) {
  event->ignore();
  exitProgram();
}

void QuizWindow::setHandInLine(const QString &line) {
  m_handInLine = line;
  showSession();
}
