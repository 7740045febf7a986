#include "core/readers/quiz_text.h"

#include "core/vocabulary/limits.h"
#include "core/vocabulary/problem_list.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The line of the first byte that is not well-formed UTF-8, or 0. A line
// break never stands inside a UTF-8 sequence, so lines can be checked one
// by one.
int firstInvalidLine(const QByteArray &bytes) {
  if (bytes.isValidUtf8()) return 0;
  int line = 1;
  for (QByteArrayView rest(bytes);; ++line) {
    const qsizetype end = rest.indexOf('\n');
    if (!rest.first(end < 0 ? rest.size() : end).isValidUtf8() || end < 0) return line;
    rest = rest.sliced(end + 1);
  }
}

}  // namespace

std::optional<QString> decodeQuizText(const QByteArray &bytes, ProblemList &problems) {
  if (bytes.size() > QuizFileLimits::kMaxFileBytes) {
    problems.add(0, fileTooLargeMessage());
    return std::nullopt;
  }
  if (const int line = firstInvalidLine(bytes)) {
    problems.add(line,
                 u"Файлът не е записан в UTF-8 (първият непознат байт е на този ред): запишете го "
                 "отново с набор от знаци „Unicode (UTF-8)“."_s);
    return std::nullopt;
  }
  // A byte order mark at the start is valid UTF-8, and fromUtf8 drops it.
  QString text = QString::fromUtf8(bytes);
  if (text.trimmed().isEmpty()) {
    problems.add(0, u"Файлът е празен: напишете теста в него."_s);
    return std::nullopt;
  }
  text.replace(u"\r\n"_s, u"\n"_s);
  return text;
}

QString fileTooLargeMessage() {
  return u"Файлът е по-голям от 1 MiB: разделете теста на няколко по-малки файла."_s;
}
