// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/result_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "core/sheet/answer_sheet_xmp.h"
#include "core/sheet/pdf_scan.h"
#include "core/sheet/result_log.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ResultFile refused(const QString &path, const QString &why) { return ResultFile{path, std::nullopt, why}; }

// All of a regular file, read in pieces; nothing when a read fails.
std::optional<QByteArray> readAll(int fd, QString &whyNot) {
  QByteArray bytes;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      whyNot = u"файлът не може да се прочете"_s;
      return std::nullopt;
    }
    if (got == 0) return bytes;
    if (bytes.size() + got > ResultFileReader::kMaxBytes) {
      whyNot = u"файлът е твърде голям за резултат (над 16 MiB)"_s;
      return std::nullopt;
    }
    bytes.append(buffer, got);
  }
}

// Takes a stream's data up to AnswerSheetXmp::kMaxXmpBytes and stops
// there: a small compressed stream may unpack to any size.
class CappedBytes : public Pipeline {
 public:
  CappedBytes() : Pipeline("metadata", nullptr) {}
  void write(unsigned char const *data, size_t length) override {
    tooLarge = tooLarge || bytes.size() + qsizetype(length) > AnswerSheetXmp::kMaxXmpBytes;
    if (tooLarge) throw std::length_error("metadata");
    bytes.append(reinterpret_cast<const char *>(data), qsizetype(length));
  }
  void finish() override {}
  QByteArray bytes;
  bool tooLarge = false;
};

// The bytes of the document's XMP packet, as they stand in the file.
// Throws what qpdf throws for a file it cannot read, and length_error for
// a packet past the cap.
std::optional<QByteArray> metadataOf(QPDF &document) {
  QPDFObjectHandle metadata = document.getRoot().getKey("/Metadata");
  if (!metadata.isStream()) return std::nullopt;
  CappedBytes bytes;
  const bool read = metadata.pipeStreamData(&bytes, 0, qpdf_dl_generalized, true);
  // qpdf catches what the pipeline throws and tells only that the stream
  // could not be read.
  if (bytes.tooLarge) throw std::length_error("metadata");
  if (!read) return std::nullopt;
  return bytes.bytes;
}

// Why a file of `mode` is no result to read: a link, FIFO, device or
// socket; empty for a regular file.
QString notRegular(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISLNK(mode)) return u"връзка към друг файл, не файл"_s;
  if (S_ISFIFO(mode)) return u"канал (FIFO), не файл"_s;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return u"устройство, не файл"_s;
  if (S_ISSOCK(mode)) return u"сокет, не файл"_s;
  return u"не е обикновен файл"_s;
}

// The bytes of the regular file at `path`, opened once: a FIFO, device or
// socket in a shared folder is told apart without waiting on it, and what
// is read is what was looked at.
std::optional<QByteArray> regularFileBytes(const QString &path, QString &whyNot) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // A link or a socket cannot be opened so; say which it is.
    whyNot = ::lstat(name.constData(), &status) == 0 && !notRegular(status.st_mode).isEmpty()
                 ? notRegular(status.st_mode)
                 : u"файлът не може да се прочете"_s;
    return std::nullopt;
  }
  std::optional<QByteArray> bytes;
  if (::fstat(fd, &status) != 0)
    whyNot = u"файлът не може да се прочете"_s;
  else if (!notRegular(status.st_mode).isEmpty())
    whyNot = notRegular(status.st_mode);
  else if (status.st_size > ResultFileReader::kMaxBytes)
    whyNot = u"файлът е твърде голям за резултат (над 16 MiB)"_s;
  else
    bytes = readAll(fd, whyNot);
  ::close(fd);
  return bytes;
}

ResultFile beginRecord(const QString &path, const QByteArray &bytes) {
  QString whyNot;
  std::optional<BeginRecord> record = BeginRecord::read(bytes, &whyNot);
  if (!record) return refused(path, whyNot);
  ResultFile file{path, std::nullopt, {}};
  file.begin = std::move(record);
  return file;
}

}  // namespace

ResultFile ResultFileReader::read(const QString &path) {
  QString whyNot;
  const std::optional<QByteArray> bytes = regularFileBytes(path, whyNot);
  if (!bytes) return refused(path, whyNot);
  if (BeginRecord::isNamedSo(path)) return beginRecord(path, *bytes);
  if (!bytes->startsWith("%PDF-")) return refused(path, u"не е PDF файл"_s);
  // A result of ours holds no object streams: one that does may unpack a
  // small file into gigabytes before its first object is read.
  if (PdfScan::hasObjectStreams(*bytes)) return refused(path, u"не е резултат от Zorva: PDF с компресирани обекти"_s);
  std::optional<QByteArray> metadata;
  QString statedGrade;
  try {
    // qpdf reads only the parts of the file it needs: the cross-reference
    // table, the catalogue and the metadata. A file that needs repair is
    // no result of ours, and rebuilding it object by object takes long.
    QPDF document;
    document.setSuppressWarnings(true);
    document.setAttemptRecovery(false);
    const QByteArray name = QFile::encodeName(path);
    document.processMemoryFile(name.constData(), bytes->constData(), size_t(bytes->size()));
    if (document.isEncrypted()) return refused(path, u"PDF файлът е заключен"_s);
    metadata = metadataOf(document);
    QPDFObjectHandle keywords = document.getTrailer().getKey("/Info").getKey("/Keywords");
    if (keywords.isString()) statedGrade = QString::fromStdString(keywords.getUTF8Value()).left(200);
  } catch (const std::length_error &) {
    return refused(path, u"метаданните са твърде големи"_s);
  } catch (const std::exception &error) {
    qCDebug(resultLog) << "qpdf could not read" << path << "-" << error.what();
    return refused(path, u"повреден PDF файл"_s);
  }
  if (!metadata) return refused(path, u"не е резултат от Zorva: няма метаданни"_s);
  std::optional<AnswerSheet> sheet = AnswerSheetXmp::read(*metadata, &whyNot);
  ResultFile file{path, std::move(sheet), whyNot};
  file.statedGrade = statedGrade;
  return file;
}
