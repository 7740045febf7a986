// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture check: the input is the picture file, under a name whose
// ending the input's first byte picks. A picture is either usable, with its
// path inside the folder, or refused with a reason; never both, never
// neither.
#include <QFile>

#include "core/readers/pictures/picture_check.h"
#include "fuzz/environment.h"
#include "fuzz/promises.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  static const QString kNames[] = {u"input.png"_s, u"input.jpg"_s, u"input.gif"_s, u"input.bmp"_s};
  const QString name = kNames[data[0] % std::size(kNames)];
  const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  QFile file(inputPath(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
    qFatal("cannot write %s", qPrintable(name));
  file.close();
  const PictureCheck check = checkPicture(pictureFolder(), name);
  if (check.path.isEmpty() == check.problem.isEmpty())
    failOn(u"a picture both usable and refused, or neither: "_s + check.problem, input);
  if (!check.path.isEmpty() && check.path != inputPath(name))
    failOn(u"the picture at "_s + check.path, input);
  QFile::remove(inputPath(name));
  return 0;
}
