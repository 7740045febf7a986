// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures room: checking the pictures a quiz names, their header sizes, and loading them within limits.
#include "core/readers/pictures/picture_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <cmath>

#include "core/model/limits.h"
#include "core/readers/pictures/picture_header.h"
#include "core/readers/text/text_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What is wrong with the name itself, before the file system is asked.
QString nameProblem(const QString &name) {
  static const QRegularExpression drive(u"^[A-Za-z]:"_s);
  if (name.contains(u"://"_s))
    return u"Картинката %1 е адрес в интернет: запишете я като файл в папката на теста и напишете името "
           "на файла."_s.arg(quoted(name));
  if (name.startsWith(u'/') || drive.match(name).hasMatch())
    return u"Пътят на картинката %1 е пълен: напишете го спрямо папката на теста, например "
           "„картинки/котка.png“."_s.arg(quoted(name));
  if (name.split(u'/').contains(u".."_s))
    return u"Картинката %1 е извън папката на теста („..“): сложете я в папката на теста или в нейна "
           "подпапка."_s.arg(quoted(name));
  return {};
}

// Whether `path`, with every symbolic link followed, is inside `folder`.
bool isInside(const QString &path, const QString &folder) {
  const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
  if (canonicalFolder.isEmpty()) return false;
  const QString prefix = canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/';
  return QFileInfo(path).canonicalFilePath().startsWith(prefix);
}

// Mebibytes with one decimal, rounded up so that a file over the limit never
// shows as the limit itself.
QString mebibytes(qint64 bytes) {
  const double tenths = std::ceil(double(bytes) * 10 / (1024 * 1024));
  return QString::number(tenths / 10, 'f', 1).replace(u'.', u',');
}

// The size of the picture in `path` as its header states it; an invalid
// size when the file is no picture of a format the program shows.
QSize pictureSize(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  if (const auto size = headerSize(file.peek(kPictureHeaderBytes))) return *size;
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  return reader.canRead() && isPictureFormat(reader.format()) ? reader.size() : QSize();
}

// What is wrong with the file at `path`, asking the file system and reading
// no more than the image's header.
QString fileProblem(const QString &folder, const QString &path, const QString &name) {
  const QFileInfo info(path);
  if (!info.exists())
    return u"Картинката %1 липсва: сложете файла в папката на теста или поправете името (малките и главните "
           "букви са различни)."_s.arg(quoted(name));
  if (!info.isFile())
    return u"%1 не е файл с картинка, а папка или специален файл: напишете името на файла с "
           "картинката."_s.arg(quoted(name));
  if (!isInside(path, folder))
    return u"Картинката %1 е връзка към файл извън папката на теста: копирайте самия файл в папката на "
           "теста."_s.arg(quoted(name));
  if (info.size() > QuizFileLimits::kMaxPictureBytes)
    return u"Картинката %1 е %2 MiB, а може да е най-много %3 MiB: намалете я."_s.arg(
        quoted(name), mebibytes(info.size()), QString::number(QuizFileLimits::kMaxPictureBytes / (1024 * 1024)));
  const QSize size = pictureSize(path);
  if (!size.isValid())
    return u"%1 не е картинка PNG, JPEG, GIF или BMP или е повредена: запишете картинката в някой от тези "
           "видове."_s.arg(quoted(name));
  const int side = QuizFileLimits::kMaxPictureSide;
  if (size.width() > side || size.height() > side)
    return u"Картинката %1 е %2 × %3 точки, а може да е най-много %4 × %4: намалете я."_s.arg(
        quoted(name), QString::number(size.width()), QString::number(size.height()), QString::number(side));
  return {};
}

}  // namespace

PictureCheck checkPicture(const QString &folder, const QString &name) {
  const QString slashed = QString(name).replace(u'\\', u'/');
  QString problem = nameProblem(slashed);
  const QString path = QDir::cleanPath(folder + u'/' + slashed);
  if (problem.isEmpty()) problem = fileProblem(folder, path, name);
  return problem.isEmpty() ? PictureCheck{path, {}} : PictureCheck{{}, problem};
}

bool isPictureFormat(const QByteArray &format) {
  static const QList<QByteArray> formats = {"png", "jpeg", "gif", "bmp"};
  return formats.contains(format);
}
