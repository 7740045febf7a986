#include "core/results/result_file_reader.h"

#include <QFile>
#include <QFileInfo>
#include <poppler-qt6.h>

#include "core/results/answer_sheet_xmp.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Poppler speaks of every fault it mends in a damaged file on standard
// error; the reason a file is refused is told by the reader instead.
void keepQuiet(const QString &, const QVariant &) {}

ResultFile refused(const QString &path, const QString &why) { return ResultFile{path, std::nullopt, why}; }

}  // namespace

ResultFile ResultFileReader::read(const QString &path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return refused(path, u"връзка към друг файл, не файл"_s);
  if (info.size() > kMaxBytes) return refused(path, u"файлът е твърде голям за резултат (над 16 MiB)"_s);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return refused(path, u"файлът не може да се прочете"_s);
  const QByteArray bytes = file.read(kMaxBytes + 1);
  if (bytes.size() > kMaxBytes) return refused(path, u"файлът е твърде голям за резултат (над 16 MiB)"_s);
  if (!bytes.startsWith("%PDF-")) return refused(path, u"не е PDF файл"_s);
  Poppler::setDebugErrorFunction(keepQuiet, {});
  const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
  if (!document) return refused(path, u"повреден PDF файл"_s);
  if (document->isLocked()) return refused(path, u"PDF файлът е заключен с парола"_s);
  QString whyNot;
  // Poppler gives the metadata stream's bytes one character each.
  std::optional<AnswerSheet> sheet = AnswerSheetXmp::read(document->metadata().toLatin1(), &whyNot);
  return ResultFile{path, std::move(sheet), whyNot};
}
