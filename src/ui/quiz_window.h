#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <memory>

#include "core/session/appearance.h"
#include "core/vocabulary/content.h"
#include "core/session/matching_session.h"
#include "core/vocabulary/embedded_content.h"
#include "settings/appearance_dialog.h"

class ChoiceListView;
class OuterSizeKeeper;
class PictureBox;
class PictureViewer;
class QLabel;
class QPushButton;
class TextBox;

// The quiz window: the learner's session on screen. Two sorted phrase
// lists, the recorded pairs, four buttons, the status label, the
// information box, the right/wrong mark and the picture panel; the menu
// commands "Exit" and "Color".
class QuizWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit QuizWindow(const Content &content = embeddedContent());
  ~QuizWindow() override;

  MatchingSession &session() { return m_session; }
  const MatchingSession &session() const { return m_session; }
  // The appearance dialog while it is open, the picture viewer once opened.
  AppearanceDialog *appearanceDialog() const { return m_dialog; }
  PictureViewer *pictureViewer() const { return m_viewer.get(); }

  // "Exit": every window closes and the program ends with status 0.
  void exitProgram();
  // "Color": opens the appearance dialog, or brings it to the front.
  void openAppearanceDialog();
  // A click on the picture panel: the shown picture, enlarged.
  void openPicture();

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  // Building, in quiz_window_layout.cpp.
  void buildWindow(const WindowLayout &layout);
  void buildLists(const WindowLayout &layout);
  void buildButtons();
  void buildBoxes();
  void buildMenu();
  void chainTabOrder();
  void keepOuterWidth(int width);
  void centreOnScreen();

  void showSession();
  void showPicture(int item);
  QPixmap panelPicture(int item);
  void applyAppearance();

  MatchingSession m_session;
  Appearance m_appearance;
  QWidget *m_client = nullptr;
  QLabel *m_statusLabel = nullptr;
  std::array<ChoiceListView *, 3> m_lists{};
  std::array<QPushButton *, 4> m_buttons{};
  TextBox *m_infoBox = nullptr;
  TextBox *m_markBox = nullptr;
  PictureBox *m_picturePanel = nullptr;
  OuterSizeKeeper *m_outerWidth = nullptr;
  QHash<int, QPixmap> m_panelPictures;
  std::unique_ptr<PictureViewer> m_viewer;
  QPointer<AppearanceDialog> m_dialog;
};
