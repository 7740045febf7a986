// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// How the appearance dialog is built: its controls, their places in twips,
// tooltips, names, the menu and the tab order.
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>

#include "core/model/numbers.h"
#include "core/session/appearance.h"
#include "core/session/choice_list.h"
#include "settings/appearance_dialog.h"
#include "widgets/choice_list_view.h"
#include "widgets/palette_colours.h"
#include "widgets/text_box.h"
#include "widgets/twips_layout.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Client area of the dialog, in twips.
constexpr int kClientWidth = 5535;
constexpr int kClientHeight = 4710;

// Tops of the rows of the mixer: red, green, blue.
constexpr int kRowTop[] = {1560, 2040, 2520};

struct LabelDesign {
  const char16_t *caption;
  int left, top, width, height;
  const char16_t *tooltip;
};

// The fixed labels: the component letters, the colour label, the size
// label and the captions of the three groups.
const LabelDesign kLabels[] = {
    {u"Ч", 120, kRowTop[0], 320, 315, u""},
    {u"З", 120, kRowTop[1], 320, 315, u""},
    {u"С", 120, kRowTop[2], 320, 315, u""},
    {u"Цвят", 795, 1150, 4020, 255, u"Показва цифровата стойност на формирания цвят в 16-ична бройна система "},
    {u"Размер  шрифт", 3860, 3450, 1490, 285, u"Показва размера на буквите във формирания текст "},
    {u"Цвят форма", 4200, kRowTop[0], 1155, 285, u"За настройване цвета на фона на формата "},
    {u"Фон текст", 4200, kRowTop[1], 1155, 285, u"За настройване цвета на фона в текстовите полета "},
    {u"Цвят текст", 4200, kRowTop[2], 1155, 285, u" За настройване цвета на текста в текстовите полета "},
};
constexpr int kColourLabel = 3;

// The value of each slider.
const LabelDesign kValueLabels[] = {
    {u"R", 3440, kRowTop[0], 315, 315, u"Цифрова стойност на червения цвят в обхвата [0 - 255] "},
    {u"G", 3440, kRowTop[1], 315, 315, u"Цифрова стойност на зеления цвят в обхвата [0 - 255] "},
    {u"B", 3440, kRowTop[2], 315, 315, u"Цифрова стойност на синия цвят в обхвата [0 - 255] "},
};

// Text colour of the labels of the red, green and blue rows.
const QColor kComponentColour[] = {QColor(192, 0, 0), QColor(0, 192, 0), QColor(0, 0, 192)};

const char16_t *const kSliderNames[] = {u"redSlider", u"greenSlider", u"blueSlider"};
const char16_t *const kSliderTooltips[] = {
    u"Промяна на стойн остта на червената съставка ",
    u"Промяна на стойн остта на зелената съставка ",
    u"Промяна на стойн остта на синята съставка ",
};

const char16_t *const kOptionNames[] = {u"windowOption", u"fieldOption", u"textOption"};
// What a screen reader calls each option button: the colour it chooses to
// mix. Their tooltips say it at length, and Qt would speak a name taken
// from the tooltip twice, as name and as description.
const char16_t *const kOptionSpokenNames[] = {u"Цвят на формата", u"Фон на текстовите полета", u"Цвят на текста"};
const char16_t *const kOptionTooltips[] = {
    u" За настройване цвета на фона на формата ",
    u" За настройване цвета на фона в текстовите полета ",
    u" За настройване цвета на текста в текстовите полета ",
};

constexpr int kFontSizes[] = {8, 9, 10, 11, 12, 13, 14};

QFont labelFont() {
  QFont font(QString::fromUtf16(StartingLook::kFontFamily));
  font.setPointSizeF(9.75);
  return font;
}

// Controls without a caption are named by their tooltip.
void describeByTooltip(QWidget &widget, const char16_t *tooltip) {
  describe(widget, QString::fromUtf16(tooltip), QString::fromUtf16(tooltip));
}

// A label is named by its caption, which Qt reads out as it changes.
QLabel *makeLabel(const LabelDesign &design, QWidget &parent) {
  auto *label = new QLabel(QString::fromUtf16(design.caption), &parent);
  placeInTwips(*label, design.left, design.top, design.width, design.height);
  label->setFont(labelFont());
  label->setAlignment(Qt::AlignCenter);
  label->setToolTip(QString::fromUtf16(design.tooltip));
  return label;
}

}  // namespace

void AppearanceDialog::buildControls() {
  m_client = makeClientArea(*this, kClientWidth, kClientHeight, QColor(128, 128, 128),
                            QFont(QString::fromUtf16(StartingLook::kFontFamily), StartingLook::kPointSize));

  QList<QLabel *> labels;
  for (const LabelDesign &design : kLabels) labels << makeLabel(design, *m_client);
  for (int k = 0; k < 3; ++k) setTextColour(*labels.at(k), kComponentColour[k]);
  m_colourLabel = labels.at(kColourLabel);
  m_colourLabel->setObjectName(u"colourLabel"_s);
  buildColourMixer();
  buildFontSizes();
}

void AppearanceDialog::buildColourMixer() {
  m_swatch = new QFrame(m_client);
  m_swatch->setObjectName(u"swatch"_s);
  placeInTwips(*m_swatch, 240, 120, 5055, 915);
  m_swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_swatch->setFocusPolicy(Qt::StrongFocus);
  setBackground(*m_swatch, QColor(192, 192, 192));
  describeByTooltip(*m_swatch, u"Получен изходен цвят");

  m_optionGroup = new QButtonGroup(this);
  for (int k = 0; k < 3; ++k) {
    m_sliderValues[k] = makeLabel(kValueLabels[k], *m_client);
    setTextColour(*m_sliderValues[k], kComponentColour[k]);

    m_sliders[k] = new QSlider(Qt::Horizontal, m_client);
    m_sliders[k]->setObjectName(QString::fromUtf16(kSliderNames[k]));
    placeInTwips(*m_sliders[k], 440, kRowTop[k], 3000, 315);
    m_sliders[k]->setRange(0, 255);
    m_sliders[k]->setSingleStep(1);
    m_sliders[k]->setPageStep(10);
    m_sliders[k]->setToolTip(QString::fromUtf16(kSliderTooltips[k]));
    connect(m_sliders[k], &QSlider::valueChanged, this, &AppearanceDialog::moveSlider);

    m_options[k] = new QRadioButton(m_client);
    m_options[k]->setObjectName(QString::fromUtf16(kOptionNames[k]));
    placeInTwips(*m_options[k], 3860, kRowTop[k], 345, 285);
    // Buttons fill their background from the Button role; an option button
    // shows the colour of its group, kept in the Window role.
    m_options[k]->setBackgroundRole(QPalette::Window);
    describe(*m_options[k], QString::fromUtf16(kOptionSpokenNames[k]), QString::fromUtf16(kOptionTooltips[k]));
    m_optionGroup->addButton(m_options[k], k);
  }
  m_options[0]->setChecked(true);
  // Emitted for the learner's choice only, not when the program checks one.
  connect(m_optionGroup, &QButtonGroup::idClicked, this, &AppearanceDialog::chooseGroup);
}

void AppearanceDialog::buildFontSizes() {
  m_sizes = new ChoiceList(ChoiceList::Order::Unsorted, this);
  for (int size : kFontSizes) m_sizes->insert(QString::number(size), size);
  connect(m_sizes, &ChoiceList::chosen, this, &AppearanceDialog::chooseSize);

  m_sizeList = new ChoiceListView(*m_sizes, m_client);
  m_sizeList->setObjectName(u"sizeList"_s);
  placeInTwips(*m_sizeList, 3840, 3840, 855, 735);
  m_sizeList->setFont(labelFont());
  describe(*m_sizeList, u"Размер на буквите"_s, u" Определя размера на буквите "_s);

  m_sample = new TextBox(m_client);
  m_sample->setObjectName(u"sample"_s);
  placeInTwips(*m_sample, 600, 4200, 2655, 405);
  m_sample->setText(u"Шрифт"_s);
  m_sample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_sample->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  describeByTooltip(*m_sample, u"Полето илюстрира шрифт, размер на букви, цвят и фон на букви ");
}

void AppearanceDialog::buildMenu() {
  // Alt with the underlined letter chooses a command from the keyboard.
  QAction *save = menuBar()->addAction(u"&Запис"_s);
  save->setObjectName(u"saveAction"_s);
  QAction *cancel = menuBar()->addAction(u"&Отказ"_s);
  cancel->setObjectName(u"cancelAction"_s);
  cancel->setShortcut(QKeySequence::Cancel);  // Esc, as in any dialog
  connect(save, &QAction::triggered, this, [this] {
    emit applied();
    close();
  });
  connect(cancel, &QAction::triggered, this, &QWidget::close);
}

void AppearanceDialog::chainTabOrder() {
  QWidget *const chain[] = {m_swatch, m_sliders[0], m_sliders[1], m_sliders[2], m_sizeList,
                            m_sample, m_options[0], m_options[1], m_options[2]};
  for (size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  m_swatch->setFocus();
}
