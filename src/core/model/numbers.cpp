// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

qint16 toInt16(double value) {
  constexpr double low = std::numeric_limits<qint16>::min();
  constexpr double high = std::numeric_limits<qint16>::max();
  // NaN has no nearest integer, so it gives 0.
  if (std::isnan(value)) return 0;
  // Rounding comes before clamping, so 2.5 gives 2, 3.5 gives 4, and 40000.7 stops at 32767.
  return qint16(std::clamp(std::nearbyint(value), low, high));
}

// Halves round away from zero: 11250 twips give 750 pixels, and 7.5 pixels become 8.
int twipsToPixels(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
