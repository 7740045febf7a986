#include "core/readers/read_quiz_file.h"

#include <QFile>
#include <QFileInfo>

#include "core/readers/gift_reader.h"
#include "core/readers/table_reader.h"
#include "core/readers/quiz_text.h"
#include "core/vocabulary/limits.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QuizFile failed(const QString &message) { return {{}, {{0, message}}, {}}; }

bool isGift(const QFileInfo &info) {
  const QString suffix = info.suffix().toLower();
  return suffix == u"gift"_s || suffix == u"txt"_s;
}

}  // namespace

QuizFile readQuizFile(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists())
    return failed(u"Файлът не съществува: проверете името и папката."_s);
  if (!info.isFile())
    return failed(u"Това не е файл, а папка или специално устройство: посочете файла на теста."_s);
  if (info.size() > QuizFileLimits::kMaxFileBytes)
    return failed(fileTooLargeMessage());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return failed(u"Файлът не може да се отвори за четене: проверете правата за достъп до него."_s);
  // One byte more than the limit tells a file that grew since its size was
  // asked.
  const QByteArray bytes = file.read(QuizFileLimits::kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return failed(u"Файлът не може да се прочете докрай: проверете носителя и опитайте отново."_s);
  if (isGift(info))
    return GiftReader::read(bytes, info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName());
  return TableReader::read(bytes, info.absolutePath());
}
