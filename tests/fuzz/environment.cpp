// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/readers/pictures/picture_loader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Succeeds only when the file opens and every byte is written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A PNG header that claims `width` x `height` pixels, with nothing after.
QByteArray pngHeader(quint32 width, quint32 height) {
  QByteArray header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Appends each dimension as four bytes, most significant first; for example 5000 becomes 0, 0,
  // 19, 136.
  for (quint32 value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) header += char((value >> shift) & 0xff);
  return header + QByteArray("\x08\x06\0\0\0", 5);
}

void layOutPictures(const QString &root) {
  QDir dir(root);
  dir.mkpath(u"quiz/sub"_s);
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  const QString quiz = root + u"/quiz/"_s;
  // The chain stops at the first failing step, so later pictures and links may be missing. The
  // links are relative to the folder they sit in: inside.png resolves within quiz, outside.png
  // beside it, and up to root.
  bool laidOut = picture.save(quiz + u"good.png"_s) && picture.save(quiz + u"sub/good.gif"_s, "GIF") &&
                 picture.save(root + u"/outside.png"_s) && writeFile(quiz + u"broken.png"_s, "не е картинка") &&
                 writeFile(quiz + u"huge.png"_s, pngHeader(5000, 5000)) &&
                 writeFile(quiz + u"text.jpg"_s, "\xff\xd8 и нищо") &&
                 QFile::link(u"good.png"_s, quiz + u"inside.png"_s) &&
                 QFile::link(u"../outside.png"_s, quiz + u"outside.png"_s) && QFile::link(u".."_s, quiz + u"up"_s);
  // GIF writing needs a plugin that a minimal Qt may lack; the rest is
  // enough to go on.
  if (!laidOut && !QFile::exists(quiz + u"good.png"_s)) qFatal("cannot lay out the fuzz pictures in %s", qPrintable(root));
}

}  // namespace

QString pictureFolder() {
  static QTemporaryDir root;
  // A local static is initialised once, so the layout runs on the first call only and every later
  // call returns the same folder, which is removed when the program ends.
  static const bool laidOut = (layOutPictures(root.path()), true);
  Q_UNUSED(laidOut);
  return root.path() + u"/quiz"_s;
}

QString inputPath(const QString &name) { return pictureFolder() + u'/' + name; }

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  // Static, so the application outlives this function and serves every later input.
  static QCoreApplication application(*argc, *argv);
  configureImageLimits();
  // Lays out the folder here, so the first input does not pay for it.
  pictureFolder();
  return 0;
}
