// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QImage>
#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include "core/readers/pictures/picture_check.h"
#include "core/readers/pictures/picture_loader.h"
#include "core/readers/text/table_reader.h"

using namespace Qt::Literals::StringLiterals;

// A test's folder with pictures good and bad, and a picture outside it that
// links and ".." try to reach.
class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  // Builds the fixture tree once before all tests: a temporary root holding outside.png and a test
  // folder with good pictures, oversized and non-picture files, and symbolic links. QTemporaryDir
  // removes it all with the test object.
  void initTestCase() {
    QVERIFY(m_root.isValid());
    m_folder = m_root.filePath(u"test"_s);
    QDir root(m_root.path());
    QVERIFY(root.mkpath(u"test/картинки"_s) && root.mkpath(u"test/folder"_s));
    QVERIFY(picture(40, 20).save(m_root.filePath(u"outside.png"_s)));
    QVERIFY(picture(40, 20).save(inFolder(u"kotka.png"_s)));
    QVERIFY(picture(10, 10).save(inFolder(u"картинки/куче.png"_s)));
    // 4097 is one pixel past the 4096 named in the advice; wide.png also serves the scaling rows.
    QVERIFY(picture(4097, 1).save(inFolder(u"wide.png"_s)));
    QVERIFY(picture(30, 20).save(inFolder(u"kotka.jpg"_s)));
    QVERIFY(picture(2, 4097).save(inFolder(u"tall.jpg"_s)));
    QVERIFY(picture(30, 20).save(inFolder(u"kotka.bmp"_s)));
    QVERIFY(picture(4, 4).save(inFolder(u"picture.ppm"_s)));
    // Text under a .png name, so the check must judge the content and not the extension.
    QVERIFY(writeFile(u"text.png"_s, "не е картинка"));
    QVERIFY(picture(4, 4).save(inFolder(u"big.png"_s)));
    // Growing a 4 × 4 PNG to one byte over 5 MiB pads it with zeros, so only its size is at fault.
    QVERIFY(QFile::resize(inFolder(u"big.png"_s), 5 * 1024 * 1024 + 1));  // a sparse file
    // Link targets are relative to the link's folder: inside-link.png points at kotka.png beside
    // it, while outside-link.png and up reach the root above the test folder.
    QVERIFY(QFile::link(u"kotka.png"_s, inFolder(u"inside-link.png"_s)));
    QVERIFY(QFile::link(u"../outside.png"_s, inFolder(u"outside-link.png"_s)));
    QVERIFY(QFile::link(u".."_s, inFolder(u"up"_s)));
    QVERIFY(writeFile(u"turned.jpg"_s, jpegTurnedByExif(picture(40, 20))));
  }

  void checksPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");    // relative to the test's folder, for a good picture
    QTest::addColumn<QString>("advice");  // for a bad one
    QTest::newRow("picture") << u"kotka.png"_s << u"kotka.png"_s << QString();
    QTest::newRow("JPEG") << u"kotka.jpg"_s << u"kotka.jpg"_s << QString();
    QTest::newRow("BMP") << u"kotka.bmp"_s << u"kotka.bmp"_s << QString();
    QTest::newRow("in a subfolder") << u"картинки/куче.png"_s << u"картинки/куче.png"_s << QString();
    // The backslash must be taken as a folder separator; the path returned uses slashes.
    QTest::newRow("backslash as on Windows") << u"картинки\\куче.png"_s << u"картинки/куче.png"_s << QString();
    QTest::newRow("dot folder") << u"./картинки/./куче.png"_s << u"картинки/куче.png"_s << QString();
    QTest::newRow("link inside the folder") << u"inside-link.png"_s << u"inside-link.png"_s << QString();
    QTest::newRow("missing") << u"kuche.png"_s << QString() << u"„kuche.png“ липсва"_s;
    // Differs from kotka.png only in case; the row expects a failure even where the file system
    // ignores case.
    QTest::newRow("other case") << u"Kotka.png"_s << QString() << u"малките и главните букви са различни"_s;
    QTest::newRow("not an image") << u"text.png"_s << QString() << u"не е картинка PNG, JPEG, GIF или BMP"_s;
    QTest::newRow("image of another format") << u"picture.ppm"_s << QString() << u"не е картинка PNG"_s;
    QTest::newRow("wider than 4096") << u"wide.png"_s << QString() << u"е 4097 × 1 точки, а може да е най-много 4096 × 4096"_s;
    QTest::newRow("JPEG taller than 4096") << u"tall.jpg"_s << QString() << u"е 2 × 4097 точки"_s;
    QTest::newRow("over 5 MiB") << u"big.png"_s << QString() << u"е 5,1 MiB, а може да е най-много 5 MiB"_s;
    QTest::newRow("a folder") << u"folder"_s << QString() << u"папка или специален файл"_s;
    QTest::newRow("absolute path") << u"/tmp/kotka.png"_s << QString() << u"спрямо папката на теста"_s;
    QTest::newRow("drive letter") << u"C:\\Картинки\\котка.png"_s << QString() << u"спрямо папката на теста"_s;
    QTest::newRow("up out of the folder") << u"../outside.png"_s << QString() << u"извън папката на теста („..“)"_s;
    QTest::newRow("up from a subfolder") << u"картинки/../../outside.png"_s << QString() << u"(„..“)"_s;
    QTest::newRow("link to a file outside") << u"outside-link.png"_s << QString() << u"копирайте самия файл"_s;
    QTest::newRow("through a linked folder") << u"up/outside.png"_s << QString() << u"копирайте самия файл"_s;
    QTest::newRow("address") << u"https://example.org/kotka.png"_s << QString() << u"адрес в интернет"_s;
  }
  // advice is matched as a substring of the problem, and an empty advice matches any text, so the
  // next comparison is what requires a good picture to have no problem. A good picture's path is
  // the absolute one under m_folder.
  void checksPictures() {
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, advice);
    const PictureCheck check = checkPicture(m_folder, name);
    QVERIFY2(check.problem.contains(advice), qPrintable(check.problem));
    QCOMPARE(check.problem.isEmpty(), advice.isEmpty());
    QCOMPARE(check.path, path.isEmpty() ? QString() : inFolder(path));
  }

  void tablePicturesAreAbsolutePaths() {
    // A title line, a row with a picture in a subfolder, and a row whose quoted third cell spans
    // two lines before the missing kuche.png.
    const QByteArray table = "Заглавие\tT\nа\tА\t\tкартинки/куче.png\nб\tБ\t\"едно\nдве\"\tkuche.png\n"_ba;
    const QuizFile read = TableReader::read(table, m_folder);
    // Only the missing kuche.png is a problem; the picture in the subfolder passes.
    QCOMPARE(read.problems.size(), 1);
    QCOMPARE(read.problems.first().line, 4);  // where the picture cell begins
    // Cuts the table before the second row and adds it back without a picture, so the read has no
    // problem and the first item's picture can be compared.
    const QuizFile good = TableReader::read(table.left(table.indexOf("б\t")) + "б\tБ\n", m_folder);
    QCOMPARE(good.quizzes.value(0).items.value(0).picture, inFolder(u"картинки/куче.png"_s));
  }

  void loadsPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("size");  // invalid: no picture
    // The picture fits the box with its proportions kept: 40 × 20 in 10 × 10 becomes 10 × 5, and
    // in 100 × 5 the height limits it to 10 × 5. It is never enlarged, and an invalid or empty box
    // leaves its own size.
    QTest::newRow("scaled down, proportions kept") << u"kotka.png"_s << QSize(10, 10) << QSize(10, 5);
    QTest::newRow("a flat box") << u"kotka.png"_s << QSize(100, 5) << QSize(10, 5);
    QTest::newRow("smaller than the box: own size") << u"kotka.png"_s << QSize(100, 100) << QSize(40, 20);
    QTest::newRow("no box: own size") << u"kotka.png"_s << QSize() << QSize(40, 20);
    QTest::newRow("empty box: own size") << u"kotka.png"_s << QSize(0, 0) << QSize(40, 20);
    // 4097 × 1 scaled into 100 × 100 would be about 0.024 high; the row expects a height of 1.
    QTest::newRow("a line stays a pixel high") << u"wide.png"_s << QSize(100, 100) << QSize(100, 1);
    // turned.jpg stores 40 × 20; orientation 6 swaps the sides to 20 × 40, which fits 10 × 20 at
    // half size.
    QTest::newRow("EXIF orientation 6: turned upright") << u"turned.jpg"_s << QSize() << QSize(20, 40);
    QTest::newRow("EXIF orientation 6: upright in the box") << u"turned.jpg"_s << QSize(10, 20) << QSize(10, 20);
    QTest::newRow("not a picture") << u"text.png"_s << QSize(100, 100) << QSize();
    QTest::newRow("another format") << u"picture.ppm"_s << QSize(100, 100) << QSize();
  }
  void loadsPictures() {
    QFETCH(QString, name);
    QFETCH(QSize, box);
    QFETCH(QSize, size);
    const QImage image = loadPicture(inFolder(name), box);
    // A null image means no picture, matched by an invalid expected size.
    QCOMPARE(image.isNull(), !size.isValid());
    if (size.isValid())
      QCOMPARE(image.size(), size);
  }

 private:
  static QImage picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
  }
  // The picture as a JPEG whose EXIF orientation is 6: stored as it is,
  // shown turned a quarter clockwise. Qt's writer turns the pixels instead,
  // so the EXIF segment is put in after the JPEG's start marker by hand.
  static QByteArray jpegTurnedByExif(const QImage &image) {
    // Qt writes the JPEG first; the segment goes after its first two bytes, the start marker. The
    // length counts its own 2 bytes and the payload but not the FF E1 marker: 6 + 26 + 2 = 34,
    // written high byte first.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    const QByteArray tiff("MM\0*\0\0\0\x08"        // big-endian, first directory at 8
                          "\0\x01"                    // one entry:
                          "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"  // Orientation, SHORT, 6
                          "\0\0\0\0",                 // no next directory
                          26);
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(exif.size()) + 2;
    const QByteArray segment = QByteArray("\xff\xe1") + char(length >> 8) + char(length & 0xff) + exif;
    return jpeg.left(2) + segment + jpeg.mid(2);
  }
  QString inFolder(const QString &name) const { return m_folder + u'/' + name; }
  bool writeFile(const QString &name, const QByteArray &bytes) const {
    QFile file(inFolder(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
  }

  // Owns the temporary root; m_folder is its test subfolder, set in initTestCase before any test
  // runs.
  QTemporaryDir m_root;
  QString m_folder;
};

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
