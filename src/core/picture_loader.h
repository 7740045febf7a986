#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Decodes the picture in `path`, scaled down to fit `box` keeping its
// proportions; an invalid box keeps the natural size. A file that cannot be
// decoded, or would need more memory than the image allocation limit
// allows, gives a null image.
QImage loadPicture(const QString &path, QSize box);
