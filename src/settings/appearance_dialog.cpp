// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/appearance_dialog.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "core/model/numbers.h"
#include "core/session/appearance.h"
#include "core/session/choice_list.h"
#include "widgets/palette_colours.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Colours are shown as one number, red in the low byte.
qint32 colourNumber(const QColor &colour) { return colour.red() + 256 * colour.green() + 65536 * colour.blue(); }

}  // namespace

AppearanceDialog::AppearanceDialog(Appearance &appearance, QWidget *parent)
    : QMainWindow(parent, Qt::Dialog), m_appearance(appearance) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(u"Формиране на цвят/избор на шрифт"_s);
  buildControls();
  buildMenu();
  chainTabOrder();
  load();
}

// The sample takes the font and size, the previews the colours of their
// groups, and the sliders the window background, whose option is chosen.
// The colour label and the slider values keep their captions until the
// learner first mixes.
void AppearanceDialog::load() {
  QFont font = m_sample->font();
  font.setFamily(m_appearance.fontFamily);
  m_sample->setFont(font);
  setSampleSize(m_appearance.pointSize);
  m_sizes->choose(m_sizes->rowOfKey(m_appearance.pointSize));
  showGroupColours();
  m_group = Appearance::WindowBackground;
  putOnSliders(m_appearance.colours[m_group]);
  nameSliders();
}

// A slider is named by its component and the colour being mixed:
// "Червено, цвят на формата".
void AppearanceDialog::nameSliders() {
  static const QString components[] = {u"Червено"_s, u"Зелено"_s, u"Синьо"_s};
  static const QString groups[] = {u"цвят на формата"_s, u"фон на текстовите полета"_s, u"цвят на текста"_s};
  for (int k = 0; k < 3; ++k) m_sliders[k]->setAccessibleName(components[k] + u", "_s + groups[m_group]);
}

// Only the learner's own slider moves reach moveSlider().
void AppearanceDialog::putOnSliders(const QColor &colour) {
  const int components[] = {colour.red(), colour.green(), colour.blue()};
  for (int k = 0; k < 3; ++k) {
    const QSignalBlocker quiet(m_sliders[k]);
    m_sliders[k]->setValue(components[k]);
  }
}

void AppearanceDialog::showGroupColours() {
  const auto &colours = m_appearance.colours;
  setBackground(*m_swatch, colours[Appearance::WindowBackground]);
  setBackground(*m_sample, colours[Appearance::FieldBackground]);
  setTextColour(*m_sample, colours[Appearance::FieldText]);
  for (int group = 0; group < 3; ++group) setBackground(*m_options[group], colours[group]);
}

// The colour on the sliders shows on the swatch, in the label, and in the
// preview of the group being mixed.
void AppearanceDialog::showMixedColour() {
  for (int k = 0; k < 3; ++k) m_sliderValues[k]->setText(QString::number(m_sliders[k]->value()));
  const QColor colour = sliderColour();
  switch (m_group) {
    case Appearance::WindowBackground:
      setBackground(*m_client, colour);
      break;
    case Appearance::FieldBackground:
      setBackground(*m_sample, colour);
      break;
    case Appearance::FieldText:
      setTextColour(*m_sample, colour);
      break;
  }
  setBackground(*m_options[m_group], colour);
  setBackground(*m_swatch, colour);
  const qint32 number = colourNumber(colour);
  m_colourLabel->setText(u"Цвят в 10/16-тичен код = %1 /H%2"_s.arg(number).arg(QString::number(number, 16).toUpper()));
}

// The learner chose a group: its colour goes onto the sliders; the
// appearance does not change.
void AppearanceDialog::chooseGroup(int group) {
  m_group = group;
  putOnSliders(m_appearance.colours[group]);
  nameSliders();
  showMixedColour();
}

// The learner moved a slider: the group's colour changes at once.
void AppearanceDialog::moveSlider() {
  m_appearance.colours[m_group] = sliderColour();
  showMixedColour();
}

// The appearance takes the size as the sample shows it.
void AppearanceDialog::chooseSize(int row) {
  setSampleSize(m_sizes->key(row));
  m_appearance.pointSize = toInt16(m_sample->font().pointSizeF());
}

void AppearanceDialog::setSampleSize(int points) {
  QFont font = m_sample->font();
  font.setPointSize(points);
  m_sample->setFont(font);
}

QColor AppearanceDialog::sliderColour() const {
  return QColor(m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value());
}
