// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// How the quiz window is built: its controls, their places in twips,
// colours, tooltips, names, the menu and the tab order.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "core/model/numbers.h"
#include "ui/pictures/picture_box.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/announcer.h"
#include "widgets/choice_list_view.h"
#include "widgets/outer_size_keeper.h"
#include "widgets/palette_colours.h"
#include "widgets/text_box.h"
#include "widgets/twips_layout.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Client area of the window, in twips.
constexpr int kClientWidth = 11865;
constexpr int kClientHeight = 7005;

struct ButtonDesign {
  const char16_t *name, *caption;
  int left, top;
  QColor face;
  const char16_t *tooltip;
};

// In the order of the Button enum; each 1215 x 375 twips.
const ButtonDesign kButtons[] = {
    {u"recordButton", u"Избрах", 1200, 4200, QColor(255, 128, 0), u"Натиснете бутон за избор"},
    {u"takeBackButton", u"Върни", 4680, 4200, QColor(255, 255, 128), u"Изтрива / възстановява направения избор"},
    {u"gradeButton", u"Оцени", 8400, 4200, QColor(192, 192, 255), u"Преустановява теста и формира оценка"},
    {u"explainButton", u"Обясни", 9720, 50, QColor(0, 192, 0), u"Дава обяснения"},
};

struct ListDesign {
  const char16_t *name;
  int top, height;
  const char16_t *tooltip;
  // What a screen reader calls it: the tooltip does not tell the lists
  // apart.
  const char16_t *spokenName;
};

// Phrases, meanings, recorded pairs. The quiz's layout sets the left edges
// and widths of the first two; the pairs list spans the window below them.
const ListDesign kLists[] = {
    {u"phraseList", 480, 2055, u"Посочете елемента в релацията", u"Изрази"},
    {u"meaningList", 480, 2055, u"Посочете елемента в релацията", u"Значения"},
    {u"pairsList", 2640, 1485, u"Набор от вече въведени отговори", u"Записани двойки"},
};
constexpr int kPairsListLeft = 840;
constexpr int kPairsListWidth = 9375;

// A button face drawn in its own colour whatever the style.
QString buttonStyle(const QColor &face) {
  return uR"(QPushButton { background-color: %1; color: black;
  border: 1px solid #404040; border-radius: 2px; }
QPushButton:pressed { border: 2px inset #404040; }
QPushButton:focus { border: 2px solid black; }
QPushButton:disabled { color: #808080; border-color: #808080; })"_s.arg(face.name());
}

QIcon zorvaIcon() {
  QIcon icon;
  icon.addFile(u":/icons/zorva-16.png"_s);
  icon.addFile(u":/icons/zorva-32.png"_s);
  return icon;
}

}  // namespace

void QuizWindow::buildWindow() {
  m_client = makeClientArea(*this, kClientWidth, kClientHeight, m_appearance.colours[Appearance::WindowBackground],
                            QFont(m_appearance.fontFamily, m_appearance.pointSize));
  setWindowIcon(zorvaIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);

  m_statusLabel = new QLabel(m_client);
  m_statusLabel->setObjectName(u"statusLabel"_s);
  placeInTwips(*m_statusLabel, 4440, 0, 1455, 375);
  m_statusLabel->setAlignment(Qt::AlignCenter);
  setBackground(*m_statusLabel, StartingLook::kStatusBackground);
  m_statusLabel->setToolTip(u"Извежда резултатите в края на теста"_s);

  buildLists();
  buildButtons();
  buildBoxes();
  m_announcer = new Announcer(m_client);
}

// The views send the learner's choices to whichever session is on screen.
void QuizWindow::buildLists() {
  const std::array<std::pair<const ChoiceList *, std::function<void(int)>>, 3> lists{{
      {&m_session->phrases(), [this](int row) { m_session->choosePhrase(row); }},
      {&m_session->meanings(), [this](int row) { m_session->chooseMeaning(row); }},
      {&m_session->pairs(), [this](int row) { m_session->choosePair(row); }},
  }};
  for (int i = 0; i < 3; ++i) {
    const ListDesign &design = kLists[i];
    m_lists[i] = new ChoiceListView(*lists[i].first, lists[i].second, m_client);
    m_lists[i]->setObjectName(QString::fromUtf16(design.name));
    describe(*m_lists[i], QString::fromUtf16(design.spokenName), QString::fromUtf16(design.tooltip));
  }
  // Enter in the meanings list, the last choice of a pair, records it.
  connect(m_lists[1], &ChoiceListView::entered, this, [this] { pressButton(Button::Record); });
  placeLists(m_session->content().layout);
}

void QuizWindow::placeLists(const WindowLayout &layout) {
  const std::pair<int, int> spans[] = {{layout.leftListLeft, layout.leftListWidth},
                                       {layout.rightListLeft, layout.rightListWidth},
                                       {kPairsListLeft, kPairsListWidth}};
  for (int i = 0; i < 3; ++i) {
    placeInTwips(*m_lists[i], spans[i].first, kLists[i].top, spans[i].second, kLists[i].height);
    // The view laid out its rows when it took its list, at its first size;
    // the scroll bar follows the size it has now.
    m_lists[i]->doItemsLayout();
  }
}

void QuizWindow::buildButtons() {
  for (int i = 0; i < 4; ++i) {
    const ButtonDesign &design = kButtons[i];
    m_buttons[i] = new QPushButton(QString::fromUtf16(design.caption), m_client);
    m_buttons[i]->setObjectName(QString::fromUtf16(design.name));
    placeInTwips(*m_buttons[i], design.left, design.top, 1215, 375);
    m_buttons[i]->setStyleSheet(buttonStyle(design.face));
    m_buttons[i]->setAutoDefault(true);  // Enter presses it, as Space does
    describe(*m_buttons[i], m_buttons[i]->text(), QString::fromUtf16(design.tooltip));
    connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { pressButton(Button(i)); });
  }
}

void QuizWindow::buildBoxes() {
  m_picturePanel = new PictureBox(m_client);
  m_picturePanel->setObjectName(u"picturePanel"_s);
  placeInTwips(*m_picturePanel, 120, 4680, 1575, 1335);
  describe(*m_picturePanel, u"Картина"_s);
  connect(m_picturePanel, &PictureBox::clicked, this, &QuizWindow::openPicture);

  m_infoBox = new TextBox(m_client);
  m_infoBox->setObjectName(u"infoBox"_s);
  placeInTwips(*m_infoBox, 1800, 4680, 9135, 1935);
  setBackground(*m_infoBox, StartingLook::kInfoBackground);
  m_infoBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  describe(*m_infoBox, u"Указания и обяснения"_s);

  m_markBox = new TextBox(m_client);
  m_markBox->setObjectName(u"markBox"_s);
  placeInTwips(*m_markBox, 10440, 3120, 495, 495);
  m_markBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_markBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_markBox->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_markBox->setTextInteractionFlags(Qt::NoTextInteraction);  // a mark: no text cursor
  describe(*m_markBox, u"Оценка на избраната двойка"_s, u"зелено - Вярно; червено - Грешно"_s);
}

void QuizWindow::buildMenu() {
  QAction *exit = menuBar()->addAction(u"&Exit"_s);
  exit->setObjectName(u"exitAction"_s);
  QAction *colour = menuBar()->addAction(u"&Color"_s);
  colour->setObjectName(u"colorAction"_s);
  connect(exit, &QAction::triggered, this, &QuizWindow::exitProgram);
  connect(colour, &QAction::triggered, this, &QuizWindow::openAppearanceDialog);
  buildQuizMenu();
}

// After "Exit" and "Color", which keep their places.
void QuizWindow::buildQuizMenu() {
  QMenu *menu = menuBar()->addMenu(u"&Тест"_s);
  menu->setObjectName(u"quizMenu"_s);
  menu->menuAction()->setObjectName(u"quizMenuAction"_s);
  const auto add = [this, menu](const QString &name, const QString &caption, QKeySequence keys,
                                void (QuizWindow::*command)()) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, command);
    return action;
  };
  m_openQuizAction = add(u"openQuizAction"_s, u"&Отвори тест…"_s, QKeySequence::Open, &QuizWindow::openQuiz);
  m_startAgainAction = add(u"startAgainAction"_s, u"&Нов опит"_s, QKeySequence::New, &QuizWindow::startAgain);
  m_handInAgainAction = add(u"handInAgainAction"_s, u"Пре&дай отново"_s, QKeySequence(), &QuizWindow::handInAgain);
  menu->addSeparator();
  m_resultActions = {
      add(u"showResultAction"_s, u"&Резултат…"_s, QKeySequence(Qt::CTRL | Qt::Key_R), &QuizWindow::showResult),
      add(u"saveResultAction"_s, u"&Запази резултата…"_s, QKeySequence::Save, &QuizWindow::saveResult),
      add(u"printResultAction"_s, u"&Печат…"_s, QKeySequence::Print, &QuizWindow::printResult),
  };
  menu->addSeparator();
  m_classResultsAction =
      add(u"classResultsAction"_s, u"Резултати на &класа…"_s, QKeySequence(), &QuizWindow::showClassResults);
  buildMenuKeys(menu);
}

// F10 opens the menu "Тест", as in most desktop programs, and so does Alt+T
// on a Latin keyboard layout, where Alt+Т cannot be typed.
void QuizWindow::buildMenuKeys(QMenu *quizMenu) {
  for (const QKeySequence &keys : {QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_T)}) {
    auto *open = new QAction(this);
    open->setShortcut(keys);
    connect(open, &QAction::triggered, this, [this, quizMenu] { menuBar()->setActiveAction(quizMenu->menuAction()); });
    addAction(open);
  }
}

// Phrases, meanings, pairs, "Избрах", "Върни", "Оцени", the mark, the
// information box, "Обясни", the picture panel.
void QuizWindow::chainTabOrder() {
  QWidget *const chain[] = {m_lists[0],   m_lists[1], m_lists[2], m_buttons[0], m_buttons[1],
                            m_buttons[2], m_markBox,  m_infoBox,  m_buttons[3], m_picturePanel};
  for (size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  m_lists[0]->setFocus();
}

// The window's outer width, frame included, comes from the quiz on screen.
void QuizWindow::keepOuterWidth() {
  m_outerWidth = new OuterSizeKeeper(*this, [this](QSize frame) {
    m_client->setFixedWidth(twipsToPixels(m_session->content().layout.outerWidth) - frame.width());
    adjustSize();
  });
  m_outerWidth->apply();
}

void QuizWindow::centreOnScreen() {
  adjustSize();
  if (const QScreen *display = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(display->availableGeometry().center());
    move(frame.topLeft());
  }
}
