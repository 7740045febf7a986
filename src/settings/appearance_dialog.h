// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <array>

class ChoiceList;
class ChoiceListView;
class QButtonGroup;
class QFrame;
class QLabel;
class QRadioButton;
class QSlider;
class TextBox;
struct Appearance;

// The appearance dialog: mixes the colours of the quiz window and picks its
// font size. It edits the appearance it is given in place, at every move of
// the learner, so what was mixed lasts beyond "Отказ" into the next
// opening; "Запис" asks the window to take it. Modeless and without owner;
// closing it destroys it.
class AppearanceDialog : public QMainWindow {
  Q_OBJECT

 public:
  // A window of its own that stays over `parent`, the quiz window, when it
  // has one.
  explicit AppearanceDialog(Appearance &appearance, QWidget *parent = nullptr);

 signals:
  // "Запис": the window takes the appearance.
  void applied();

 private:
  // Building, in appearance_dialog_layout.cpp.
  void buildControls();
  void buildColourMixer();
  void buildFontSizes();
  void buildMenu();
  void chainTabOrder();

  void load();
  void showGroupColours();
  void showMixedColour();
  void putOnSliders(const QColor &colour);
  void chooseGroup(int group);
  void nameSliders();
  void moveSlider();
  void chooseSize(int row);
  void setSampleSize(int points);
  QColor sliderColour() const;

  Appearance &m_appearance;
  int m_group = 0;  // the colour group being mixed
  QWidget *m_client = nullptr;
  QFrame *m_swatch = nullptr;
  QLabel *m_colourLabel = nullptr;
  std::array<QSlider *, 3> m_sliders{};
  std::array<QLabel *, 3> m_sliderValues{};
  std::array<QRadioButton *, 3> m_options{};
  QButtonGroup *m_optionGroup = nullptr;
  ChoiceList *m_sizes = nullptr;
  ChoiceListView *m_sizeList = nullptr;
  TextBox *m_sample = nullptr;
};
