// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

#include "core/exam/exam_run.h"
#include "core/model/content.h"
#include "core/model/embedded_content.h"
#include "core/session/appearance.h"
#include "core/session/learner_name.h"
#include "core/session/matching_session.h"
#include "core/session/quiz_clock.h"
#include "core/sheet/answer_sheet.h"
#include "core/storage/atomic_file_writer.h"
#include "settings/appearance_dialog.h"
#include "ui/classwindow/class_results_window.h"
#include "ui/dialogs/quiz_dialogs.h"
#include "ui/quiz/quiz_file_loader.h"
#include "ui/quiz/result_window.h"

class Announcer;
class ChoiceListView;
class HandInDesk;
class OuterSizeKeeper;
class PictureBox;
class PictureViewer;
class QLabel;
class QMenu;
class QPushButton;
class ResultDocument;
class TextBox;

// The quiz window: the learner's session on screen. Two sorted phrase
// lists, the recorded pairs, four buttons, the status label, the
// information box, the right/wrong mark and the picture panel; the menu
// commands "Exit" and "Color", and the menu "Тест", which opens another
// quiz, starts this one again, and shows, saves and prints the result.
class QuizWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit QuizWindow(const Content &content = embeddedContent());
  ~QuizWindow() override;

  MatchingSession &session() { return *m_session; }
  const MatchingSession &session() const { return *m_session; }
  // The appearance dialog while it is open, the picture viewer once opened,
  // the result window while it is open.
  AppearanceDialog *appearanceDialog() const { return m_dialog; }
  PictureViewer *pictureViewer() const { return m_viewer.get(); }
  ResultWindow *resultWindow() const { return m_resultWindow; }
  // The dialogs the window asks its questions in.
  QuizDialogs &dialogs() { return m_dialogs; }

  // "Exit": every window closes and the program ends with status 0; only
  // while the result is not handed in does it ask first.
  void exitProgram();
  // "Color": opens the appearance dialog, or brings it to the front.
  void openAppearanceDialog();
  // A click on the picture panel: the shown picture, enlarged.
  void openPicture();

  // "Отвори тест…": asks for a quiz file and opens it.
  void openQuiz();
  // Opens the quiz in `path`, as from the menu or dropped on the window: a
  // file with problems shows them and the quiz on screen stays; one with
  // several questions asks which.
  void openQuizFile(const QString &path);
  // "Нов опит": the same quiz from the beginning.
  void startAgain();
  // "Резултат…", "Запази резултата…", "Печат…": once graded.
  void showResult();
  void saveResult();
  void printResult();
  // "Резултати на класа…": asks for a folder of results and shows them.
  void showClassResults();
  ClassResultsWindow *classResultsWindow() const { return m_classWindow; }

  // "Предай отново": the result not yet handed in, tried again, and every
  // result waiting in the outbox for its server.
  void handInAgain();
  // Whether the graded result has gone neither to the hand-in folder nor
  // anywhere the learner saved it, nor waits in the outbox.
  bool isResultNotHandedIn() const { return m_notHandedIn; }
  // The time limit's clock while an attempt runs under one.
  QuizClock *clock() const { return m_exam->clock(); }
  // The exam's rules the window follows.
  ExamRun &exam() { return *m_exam; }

  // The hand-in folder a lab sets on the command line; it holds over the
  // one a quiz file names, and the learner is asked the name at once.
  void setLabHandInFolder(const QString &folder);
  // Where the result goes once graded: the lab's folder, else the quiz's;
  // empty when it goes nowhere by itself.
  QString handInFolder() const;
  QString handInFolderOf(const Content &content) const;
  // The class the quiz is given to; empty when it names no list.
  const ClassList &classList() const;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

 private:
  // Building, in quiz_window_layout.cpp.
  void buildWindow();
  void buildLists();
  void placeLists(const WindowLayout &layout);
  void buildButtons();
  void buildBoxes();
  void buildMenu();
  void buildQuizMenu();
  void buildMenuKeys(QMenu *quizMenu);
  void chainTabOrder();
  void keepOuterWidth();
  void centreOnScreen();

  void pressButton(Button button);
  void makeExam(const Content &content);
  void askName();
  void beginAttempt(const LearnerName &learner);
  void attemptBegun();
  void attemptEnded(AttemptEnding ending);
  void showClock();
  void handInBegin();
  AnswerSheet answerSheet(const LearnerName &learner) const;
  void showMark();
  bool learnerMaySeeResult() const;
  quint64 orderSeed(const Content &content) const;
  void askLearnerAtStart();
  void warnOfUnwritableFolder();
  void setNotHandedIn(bool notHandedIn);
  void setHandInLine(const QString &line);
  QLabel *statusField(QLabel *&field, const QString &name);
  void startSession(const Content &content, const QString &heard);
  void showNewSession();
  void showLists();
  void showSession();
  void showPicture(int item);
  QPixmap panelPicture(int item);
  void applyAppearance();

  // The menu "Тест", in quiz_window_commands.cpp.
  bool mayDropPairs();
  void handIn();
  void connectDesk();
  void showWaiting(int count);
  bool mayExit();
  std::optional<ResultDocument> resultDocument();
  void writeResult(const ResultDocument &document, const QString &path, bool mayReplace);
  void tellWritten(const QString &done, const QString &path);
  void tellWhereWritten(const QString &line);
  void offerSavingElsewhere(const QString &message);

  std::unique_ptr<MatchingSession> m_session;
  Appearance m_appearance;
  QuizDialogs m_dialogs = QuizDialogs::standard();
  QuizFileLoader m_loader{this};
  // Asked when a quiz with a hand-in folder starts, else at the first
  // result saved or printed; asked again, filled in, at every other.
  std::optional<LearnerName> m_learner;
  QString m_labHandInFolder;
  std::unique_ptr<ExamRun> m_exam;
  // What a screen reader hears as the next attempt's session starts.
  QString m_heard;
  // The information box's line while an exam waits for the name, and the
  // hand-in's last message, shown whole below the session's lines.
  QString m_waitingLine;
  QString m_handInLine;
  // The lists an exam shows before its attempt begins: none.
  ChoiceList m_noPhrases{ChoiceList::Order::Sorted};
  bool m_notHandedIn = false;
  bool m_askingAtStart = false;  // the question at the start is queued
  bool m_leaving = false;        // Exit: no question holds the learner back
  QLabel *m_clockField = nullptr;
  QLabel *m_notHandedInField = nullptr;
  QLabel *m_waitingField = nullptr;
  int m_waiting = 0;  // results in the outbox, as last counted
  // Where results and records of begun attempts go.
  HandInDesk *m_desk = nullptr;
  QLabel *m_markField = nullptr;
  QAction *m_openQuizAction = nullptr;
  QAction *m_startAgainAction = nullptr;
  QAction *m_classResultsAction = nullptr;
  QAction *m_handInAgainAction = nullptr;
  // Where the result was handed in or saved last, for the result window.
  QString m_writtenLine;
  QWidget *m_client = nullptr;
  QLabel *m_statusLabel = nullptr;
  std::array<ChoiceListView *, 3> m_lists{};
  std::array<QPushButton *, 4> m_buttons{};
  TextBox *m_infoBox = nullptr;
  TextBox *m_markBox = nullptr;
  PictureBox *m_picturePanel = nullptr;
  Announcer *m_announcer = nullptr;
  OuterSizeKeeper *m_outerWidth = nullptr;
  // "Резултат…", "Запази резултата…" and "Печат…", on once graded.
  QList<QAction *> m_resultActions;
  QHash<int, QPixmap> m_panelPictures;
  std::unique_ptr<PictureViewer> m_viewer;
  QPointer<AppearanceDialog> m_dialog;
  QPointer<ResultWindow> m_resultWindow;
  QPointer<ClassResultsWindow> m_classWindow;
};
