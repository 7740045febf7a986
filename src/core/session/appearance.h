// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <array>

// How the quiz window looks when the program starts. The appearance dialog
// starts from this look too, so that "Запис" without mixing changes nothing.
namespace StartingLook {
inline constexpr char16_t kFontFamily[] = u"Times New Roman";
inline constexpr int kPointSize = 12;
inline constexpr QColor kWindowBackground(0, 128, 0);
// The lists start white; the information box and the status label start in
// colours of their own, until "Запис" gives all of them the field colours.
inline constexpr QColor kFieldBackground(255, 255, 255);
inline constexpr QColor kFieldText(8, 0, 0);
inline constexpr QColor kInfoBackground(224, 224, 224);
inline constexpr QColor kStatusBackground(255, 192, 128);
// Mixed and kept, but no button takes it.
inline constexpr QColor kButtonBackground(192, 0, 0);
}  // namespace StartingLook

// How the quiz window looks: the font of its lists and information box and
// four colours. The appearance dialog edits one such value in place while it
// is open; the window takes it on "Запис".
struct Appearance {
  enum Group { WindowBackground, FieldBackground, FieldText, ButtonBackground };

  QString fontFamily = QString::fromUtf16(StartingLook::kFontFamily);
  int pointSize = StartingLook::kPointSize;
  std::array<QColor, 4> colours{StartingLook::kWindowBackground, StartingLook::kFieldBackground,
                                StartingLook::kFieldText, StartingLook::kButtonBackground};
};
