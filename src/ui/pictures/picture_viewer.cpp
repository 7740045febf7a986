// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/picture_viewer.h"

#include <QKeyEvent>
#include <QScreen>

#include "core/model/numbers.h"
#include "ui/pictures/picture_box.h"
#include "widgets/outer_size_keeper.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The window is wider than its picture by 100 twips and taller by 250.
constexpr QSize kMarginTwips(100, 250);

}  // namespace

PictureViewer::PictureViewer()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  m_display = new PictureBox(this);
  m_display->setObjectName(u"enlargedPicture"_s);
  m_display->setAccessibleName(u"Картина"_s);
  m_display->setFocusPolicy(Qt::NoFocus);
  // A frame larger than the margin would cover part of the picture: the
  // window then grows by the difference.
  m_outerSize = new OuterSizeKeeper(*this, [this](QSize frame) {
    const QSize margin(twipsToPixels(kMarginTwips.width()), twipsToPixels(kMarginTwips.height()));
    setFixedSize((m_display->size() + margin - frame).expandedTo(m_display->size()));
  });
}

void PictureViewer::setTitle(const QString &title) {
  setWindowTitle(title);
  setAccessibleName(title);
}

void PictureViewer::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape)
    close();
  else
    QWidget::keyPressEvent(event);
}

// A picture larger than the screen is scaled down to fit it, keeping its
// proportions.
void PictureViewer::showPicture(const QImage &picture) {
  QPixmap pixmap = QPixmap::fromImage(picture);
  if (const QScreen *display = screen()) {
    const QSize room = display->availableGeometry().size() * 9 / 10;
    if (pixmap.width() > room.width() || pixmap.height() > room.height())
      pixmap = pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  m_display->setPixmap(pixmap);
  m_display->resize(pixmap.deviceIndependentSize().toSize());
  m_outerSize->apply();
  show();
}

QSize PictureViewer::outerSizeInTwips() const { return frameGeometry().size() * kTwipsPerPixel; }
