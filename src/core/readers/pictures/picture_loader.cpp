// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/pictures/picture_loader.h"

#include <QImageReader>

#include "core/model/limits.h"
#include "core/readers/pictures/picture_check.h"

namespace {

// The largest picture at 4 bytes a pixel, twice: a reader may hold the
// picture once more while it converts or turns it.
constexpr qint64 kLargestPictureBytes = qint64(QuizFileLimits::kMaxPictureSide) * QuizFileLimits::kMaxPictureSide * 4;
constexpr int kAllocationLimitMiB = int(2 * kLargestPictureBytes / (1024 * 1024));

}  // namespace

void configureImageLimits() { QImageReader::setAllocationLimit(kAllocationLimitMiB); }

QImage loadPicture(const QString &path, QSize box) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  if (!isPictureFormat(reader.format())) return {};
  const QSize size = reader.size();
  // The scaled size applies before the picture is turned upright.
  if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)) box.transpose();
  if (!box.isEmpty() && size.isValid() && (size.width() > box.width() || size.height() > box.height()))
    reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  return reader.read();
}
