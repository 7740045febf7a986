// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>
#include <vector>

#include "core/readers/pictures/picture_header.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Encodes the image in memory with Qt's own writer and stops the whole run if the writer fails, so
// every row built from it holds real file bytes.
QByteArray saved(const QImage &image, const char *format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) qFatal("cannot write %s", format);
  return bytes;
}

// Builds a 32-byte PNG start: the 8-byte signature, a chunk length of 13, the four-letter chunk
// type, zero padding up to 24 bytes, big-endian width and height at offsets 16 and 20, then eight
// zero bytes. Another chunk name lets a row put a chunk other than IHDR first.
QByteArray png(quint32 width, quint32 height, const QByteArray &chunk = "IHDR") {
  QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12);
  bytes += chunk;
  bytes.resize(24);
  qToBigEndian(width, bytes.data() + 16);
  qToBigEndian(height, bytes.data() + 20);
  return bytes + QByteArray(8, '\0');
}

// Builds the 13-byte GIF start with little-endian width and height at offsets 6 and 8, the rest
// zero.
QByteArray gif(quint16 width, quint16 height) {
  QByteArray bytes("GIF87a", 6);
  bytes.resize(13);
  qToLittleEndian(width, bytes.data() + 6);
  qToLittleEndian(height, bytes.data() + 8);
  return bytes;
}

// A bitmap header of `length` bytes; 16-bit sizes in the 12-byte one.
QByteArray bmp(qint32 length, qint32 width, qint32 height) {
  // A 14-byte file header with room for a 40-byte info header; the info header's length, written
  // at offset 14, selects which layout the reader expects.
  QByteArray bytes(14 + 40, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  qToLittleEndian(length, bytes.data() + 14);
  // The 12-byte header holds 16-bit sizes at 18 and 20; the others hold 32-bit ones at 18 and 22,
  // so a negative height survives.
  if (length == 12) {
    qToLittleEndian(quint16(width), bytes.data() + 18);
    qToLittleEndian(quint16(height), bytes.data() + 20);
  } else {
    qToLittleEndian(width, bytes.data() + 18);
    qToLittleEndian(height, bytes.data() + 22);
  }
  return bytes;
}

}  // namespace

// Lets QTest carry std::optional<QSize> as a data column.
Q_DECLARE_METATYPE(std::optional<QSize>)

// Picture sizes read from the header: what Qt's own reader says for real
// files, sizes far beyond the limits without the pixels, and nothing for
// headers that are cut short, damaged or of another format.
class TestPictureHeader : public QObject {
  Q_OBJECT

 private slots:
  void sizes_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<std::optional<QSize>>("size");
    const QImage picture(53, 33, QImage::Format_RGB32);
    QTest::newRow("PNG written by Qt") << saved(picture, "png") << std::optional(QSize(53, 33));
    QTest::newRow("BMP written by Qt") << saved(picture, "bmp") << std::optional(QSize(53, 33));
    QTest::newRow("JPEG: left to Qt") << saved(picture, "jpeg") << std::optional<QSize>();
    QTest::newRow("PNG of 5000 x 5000") << png(5000, 5000) << std::optional(QSize(5000, 5000));
    QTest::newRow("PNG cut short") << png(5, 5).left(23) << std::optional<QSize>();
    QTest::newRow("PNG without IHDR first") << png(5, 5, "IDAT") << std::optional<QSize>();
    QTest::newRow("PNG of width 0") << png(0, 5) << std::optional<QSize>();
    // 0x80000000 is one past the largest int, so this width cannot fit QSize.
    QTest::newRow("PNG wider than int") << png(0x80000000u, 5) << std::optional<QSize>();
    QTest::newRow("GIF") << gif(320, 200) << std::optional(QSize(320, 200));
    QTest::newRow("GIF cut short") << gif(320, 200).left(9) << std::optional<QSize>();
    QTest::newRow("BMP, oldest header") << bmp(12, 70, 40) << std::optional(QSize(70, 40));
    QTest::newRow("BMP stored top to bottom") << bmp(40, 70, -40) << std::optional(QSize(70, 40));
    QTest::newRow("BMP of an unknown header") << bmp(20, 70, 40) << std::optional<QSize>();
    QTest::newRow("BMP cut short") << bmp(40, 70, 40).left(25) << std::optional<QSize>();
    QTest::newRow("text") << "Заглавие\tтест"_ba << std::optional<QSize>();
    QTest::newRow("empty") << QByteArray() << std::optional<QSize>();
  }
  void sizes() {
    QFETCH(QByteArray, start);
    QFETCH(std::optional<QSize>, size);
    // Hands the reader at most kPictureHeaderBytes of each start; shorter starts go in whole.
    QCOMPARE(headerSize(QByteArrayView(start).first(std::min(start.size(), kPictureHeaderBytes))),
             size);
  }

  // Short and random starts, in buffers exactly as long as they are, so
  // that the sanitizers see any read past their end.
  void randomStartsStayInside() {
    // A fixed seed makes every run of the loop produce the same 100000 inputs.
    QRandomGenerator random(26);
    const QByteArray signatures[] = {"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"_ba, "GIF89a"_ba, "BM"_ba};
    int sized = 0;
    for (int run = 0; run < 100000; ++run) {
      // Each buffer is 0 to kPictureHeaderBytes long and random; the PNG, GIF or BMP signature in
      // turn overwrites its start, cut to the buffer's length.
      std::vector<char> bytes(random.bounded(int(kPictureHeaderBytes) + 1));
      for (char &byte : bytes) byte = char(random.bounded(256));
      const QByteArray &signature = signatures[run % 3];
      std::copy_n(signature.cbegin(), std::min(signature.size(), qsizetype(bytes.size())),
                  bytes.begin());
      const auto size = headerSize(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
      if (size) {
        // Any size the reader reports must be positive on both sides.
        QVERIFY(size->width() > 0 && size->height() > 0);
        ++sized;
      }
    }
    // At least one random start must yield a size, so the loop is known to reach the size-reading
    // code and not only rejections.
    QVERIFY(sized > 0);
  }
};

QTEST_GUILESS_MAIN(TestPictureHeader)
#include "tst_picture_header.moc"
