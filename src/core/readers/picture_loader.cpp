/*
 * Loads a picture file as a QImage, scaled down to fit a box, and refuses any format that
 * isPictureFormat rejects. The allocation limit set by configureImageLimits applies to every
 * QImageReader in the process.
 */
#include "core/readers/picture_loader.h"

#include <QImageReader>

#include "core/readers/picture_check.h"

namespace {

constexpr int kAllocationLimitMiB = 128;

}  // namespace

void configureImageLimits() { QImageReader::setAllocationLimit(kAllocationLimitMiB); }

QImage loadPicture(const QString &path, QSize box) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  if (!isPictureFormat(reader.format()))
    return {};
  const QSize size = reader.size();
  // The scaled size applies before the picture is turned upright.
  if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
    box.transpose();
  // Pictures are only shrunk, never enlarged. With 4000×10 into 100×100, the height rounds to 0,
  // and expandedTo keeps it at 1.
  if (!box.isEmpty() && size.isValid() && (size.width() > box.width() || size.height() > box.height()))
    reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  return reader.read();
}
