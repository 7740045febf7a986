// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/result_file_reader.h"

#include <QFile>
#include <QFileInfo>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "core/results/answer_sheet_xmp.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ResultFile refused(const QString &path, const QString &why) { return ResultFile{path, std::nullopt, why}; }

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

}  // namespace

ResultFile ResultFileReader::read(const QString &path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return refused(path, u"връзка към друг файл, не файл"_s);
  if (info.size() > kMaxBytes) return refused(path, u"файлът е твърде голям за резултат (над 16 MiB)"_s);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return refused(path, u"файлът не може да се прочете"_s);
  if (file.read(5) != "%PDF-") return refused(path, u"не е PDF файл"_s);
  file.close();
  std::optional<QByteArray> metadata;
  try {
    // qpdf reads only the parts of the file it needs: the cross-reference
    // table, the catalogue and the metadata.
    QPDF document;
    document.setSuppressWarnings(true);
    document.processFile(QFile::encodeName(path).constData());
    if (document.isEncrypted()) return refused(path, u"PDF файлът е заключен"_s);
    metadata = metadataOf(document);
  } catch (const std::length_error &) {
    return refused(path, u"метаданните са твърде големи"_s);
  } catch (const std::exception &) {
    return refused(path, u"повреден PDF файл"_s);
  }
  if (!metadata) return refused(path, u"не е резултат от Zorva: няма метаданни"_s);
  QString whyNot;
  std::optional<AnswerSheet> sheet = AnswerSheetXmp::read(*metadata, &whyNot);
  return ResultFile{path, std::move(sheet), whyNot};
}
