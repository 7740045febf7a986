// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "core/readers/pictures/picture_loader.h"
#include "core/results/content_fingerprint.h"
#include "core/session/learner_order.h"
#include "settings/appearance_dialog.h"
#include "ui/picture_box.h"
#include "ui/picture_viewer.h"
#include "widgets/announcer.h"
#include "widgets/choice_list_view.h"
#include "widgets/outer_size_keeper.h"
#include "widgets/palette_colours.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kRight(0, 255, 0);
const QColor kWrong(255, 0, 0);

}  // namespace

QuizWindow::QuizWindow(const Content &content)
    : m_session(std::make_unique<MatchingSession>(content, LearnerOrder::randomSeed())) {
  buildWindow();
  buildMenu();
  chainTabOrder();
  keepOuterWidth();
  setAcceptDrops(true);
  showNewSession();
  centreOnScreen();
  startClock();
  askLearnerAtStart();
  sendWaitingResults();
}

// "Оцени" hands the result in at once where the teacher said.
void QuizWindow::pressButton(Button button) {
  const bool wasGraded = m_session->isGraded();
  m_session->press(button);
  if (!wasGraded && m_session->isGraded()) afterGrading();
}

// A graded attempt counts against the teacher's limit, stops the clock and
// goes to the hand-in folder.
void QuizWindow::afterGrading() {
  if (m_clock) m_clock->stop();
  if (m_clockField) m_clockField->hide();
  showMark();
  ++m_gradings[contentFingerprint(m_session->content())];
  showSession();
  handIn();
}

// The time limit runs from the attempt's start; at 0 the quiz is graded
// as it stands and handed in.
void QuizWindow::startClock() {
  m_clock.reset();
  for (QLabel *field : {m_clockField, m_markField})
    if (field) field->hide();
  const int minutes = m_session->content().settings.minutes;
  if (minutes == 0) return;
  m_clock = std::make_unique<QuizClock>(minutes);
  QLabel *field = statusField(m_clockField, u"clockField"_s);
  field->setText(m_clock->leftText());
  connect(m_clock.get(), &QuizClock::ticked, field, &QLabel::setText);
  connect(m_clock.get(), &QuizClock::warned, this, [this](const QString &message) {
    statusBar()->showMessage(message, 60 * 1000);
    m_announcer->say(message);
  });
  connect(m_clock.get(), &QuizClock::expired, this, [this] {
    if (m_session->isGraded()) return;
    m_session->gradeAtTimeUp();
    afterGrading();
  });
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

bool QuizWindow::attemptsLeft(const Content &content) const {
  const int limit = content.settings.attempts;
  return limit == 0 || m_gradings.value(contentFingerprint(content)) < limit;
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
  m_lists[0]->setList(m_session->phrases());
  m_lists[1]->setList(m_session->meanings());
  m_lists[2]->setList(m_session->pairs());
  placeLists(m_session->content().layout);
  m_outerWidth->apply();
  m_panelPictures.clear();
  delete m_resultWindow;
  m_writtenLine.clear();
  showNewSession();
  m_lists[0]->setFocus();
  m_announcer->say(heard + m_session->startMessage());
  startClock();
}

// The session as at start-up: title, status, information, buttons, mark and
// picture.
void QuizWindow::showNewSession() {
  connect(m_session.get(), &MatchingSession::changed, this, &QuizWindow::showSession);
  connect(m_session.get(), &MatchingSession::pictureShown, this, &QuizWindow::showPicture);
  connect(m_session.get(), &MatchingSession::announced, m_announcer, &Announcer::say);
  setWindowTitle(m_session->content().title);
  showSession();
  showPicture(m_session->pictureItem());
}

// The information box keeps its text, and the learner's place in it, until
// the text itself changes.
void QuizWindow::showSession() {
  m_statusLabel->setText(m_session->status());
  if (m_infoBox->text() != m_session->information()) m_infoBox->setText(m_session->information());
  const bool right = m_session->markSaysRight();
  setBackground(*m_markBox, right ? kRight : kWrong);
  m_markBox->setText(right ? u"ДА"_s : u"НЕ"_s);
  m_markBox->setVisible(m_session->isGraded() && m_session->showsAnswers());
  for (int button = 0; button < 4; ++button)
    m_buttons[button]->setEnabled(m_session->isEnabled(Button(button)));
  for (QAction *action : std::as_const(m_resultActions)) action->setEnabled(learnerMaySeeResult());
  m_startAgainAction->setEnabled(attemptsLeft(m_session->content()));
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
void QuizWindow::exitProgram() {
  if (!mayExit()) return;
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget *window : windows) window->hide();
  QCoreApplication::exit(0);
}

void QuizWindow::closeEvent(QCloseEvent *event) {
  event->ignore();
  exitProgram();
}
