// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// The nearest 16-bit integer, an exact half going to the even neighbour;
// values outside the range stop at its ends.
qint16 toInt16(double value);

// Positions and sizes are kept in twips: 1440 to the inch, so 15 twips make
// one device-independent pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
int twipsToPixels(double twips);
QRect twipsRect(int left, int top, int width, int height);
