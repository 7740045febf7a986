/*
 * Decodes a picture, turned as its file says, and lets the reader shrink only pictures larger than
 * the box while decoding.
 */
#include "core/picture_loader.h"

#include <QImageReader>

QImage loadPicture(const QString &path, QSize box) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize natural = reader.size();
  if (box.isValid() && natural.isValid() &&
      (natural.width() > box.width() || natural.height() > box.height()))
    reader.setScaledSize(natural.scaled(box, Qt::KeepAspectRatio));
  return reader.read();
}
