#pragma once

#include <QColor>
#include <QString>
#include <array>

// How the quiz window looks: the font of its lists and information box and
// four colours. The appearance dialog edits one such value in place while it
// is open; the window takes it on "Запис".
struct Appearance {
  enum Group { WindowBackground, FieldBackground, FieldText, ButtonBackground };

  QString fontFamily = QStringLiteral("Times New Roman");
  int pointSize = 12;
  // The button colour is mixed and kept, but no button takes it.
  std::array<QColor, 4> colours{QColor(128, 0, 0), QColor(255, 255, 255), QColor(8, 0, 0),
                                QColor(192, 0, 0)};
};
