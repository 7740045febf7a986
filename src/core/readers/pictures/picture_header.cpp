// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/pictures/picture_header.h"

#include <algorithm>
#include <array>

#include <QtEndian>
#include <cstdlib>

namespace {

quint32 bigEndian32(QByteArrayView bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.data() + at); }

qint32 littleEndian32(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<qint32>(bytes.data() + at); }

quint16 littleEndian16(QByteArrayView bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.data() + at); }

std::optional<QSize> positive(qint64 width, qint64 height) {
  constexpr qint64 kLargest = std::numeric_limits<int>::max();
  if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return std::nullopt;
  return QSize(int(width), int(height));
}

// The signature, then the IHDR chunk, which PNG puts first: its length 13,
// its name, then width and height, big-endian.
std::optional<QSize> pngSize(QByteArrayView start) {
  if (start.size() < 24 || !start.startsWith("\x89PNG\r\n\x1a\n") ||
      start.sliced(8, 8) != QByteArrayView("\0\0\0\x0dIHDR", 8))
    return std::nullopt;
  return positive(bigEndian32(start, 16), bigEndian32(start, 20));
}

// The logical screen's width and height, 16-bit little-endian.
std::optional<QSize> gifSize(QByteArrayView start) {
  if (start.size() < 10 || !(start.startsWith("GIF87a") || start.startsWith("GIF89a"))) return std::nullopt;
  return positive(littleEndian16(start, 6), littleEndian16(start, 8));
}

// After the 14-byte file header, the bitmap header: 16-bit sizes in the
// oldest one (12 bytes long), 32-bit ones in all later ones; a negative
// height stands for rows stored top to bottom.
std::optional<QSize> bmpSize(QByteArrayView start) {
  if (start.size() < 26 || !start.startsWith("BM") || littleEndian32(start, 6) != 0) return std::nullopt;
  // The lengths of the bitmap headers Windows and OS/2 ever wrote; text
  // that happens to begin with "BM" gives none of them.
  const qint32 headerLength = littleEndian32(start, 14);
  constexpr std::array<qint32, 8> kHeaderLengths{12, 16, 40, 52, 56, 64, 108, 124};
  if (std::find(kHeaderLengths.begin(), kHeaderLengths.end(), headerLength) == kHeaderLengths.end())
    return std::nullopt;
  if (headerLength == 12) return positive(littleEndian16(start, 18), littleEndian16(start, 20));
  if (headerLength < 40) return std::nullopt;
  return positive(littleEndian32(start, 18), std::abs(qint64(littleEndian32(start, 22))));
}

}  // namespace

std::optional<QSize> headerSize(QByteArrayView start) {
  if (auto size = pngSize(start)) return size;
  if (auto size = gifSize(start)) return size;
  return bmpSize(start);
}
