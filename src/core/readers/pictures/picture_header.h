// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QSize>
#include <optional>

// How many first bytes of a file picture headers are read from.
constexpr qsizetype kPictureHeaderBytes = 26;

// The size that a PNG, GIF or BMP file states at a fixed place of its
// header, read from the file's first bytes; nothing for other formats, for
// a header cut short, and for a size that is not positive. Checking a quiz
// with many pictures reads their sizes here, far faster than Qt's image
// reader, which looks up its format plugins for every file.
std::optional<QSize> headerSize(QByteArrayView start);
