// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Caps the memory Qt's image readers may take for one image at twice the
// largest picture a quiz may have (QuizFileLimits::kMaxPictureSide squared,
// at 4 bytes a pixel): room for that picture, and a stop for a file whose
// header lies about its size. Called once, before any picture is read.
void configureImageLimits();

// The picture at `path`, scaled down, keeping its proportions, to fit in
// `box` when it is larger; at its own size when `box` is empty or invalid.
// Turned upright as its EXIF data says. A null image when the file is no
// picture of a format the program shows, or cannot be decoded.
QImage loadPicture(const QString &path, QSize box);
