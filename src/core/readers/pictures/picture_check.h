// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The outcome of checking a picture a quiz names: the picture's absolute,
// cleaned path, or why it cannot be used.
struct PictureCheck {
  QString path;
  QString problem;
};

// Checks the picture `name`, relative to `folder`, the folder of the quiz
// file. It must stay inside that folder (no absolute path, no "..", no
// symbolic link leading out), be a file of at most
// QuizFileLimits::kMaxPictureBytes, and be a PNG, JPEG, GIF or BMP image of
// at most kMaxPictureSide pixels each way. Only the image's header is read;
// nothing is decoded. A backslash separates folders as a slash does, for
// names written on Windows.
PictureCheck checkPicture(const QString &folder, const QString &name);

// Whether the program shows pictures of this QImageReader format: the
// common ones, whose readers Qt always has.
bool isPictureFormat(const QByteArray &format);
