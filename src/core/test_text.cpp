#include "core/test_text.h"

#include "core/problem_list.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The offset of the first byte that does not belong to a well-formed UTF-8
// sequence (overlong forms, surrogates and code points past U+10FFFF are
// not), or -1.
qsizetype firstInvalidUtf8(const QByteArray &bytes) {
  const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
  while (i < size) {
    const uchar lead = data[i];
    int length;
    char32_t smallest;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xe0) == 0xc0) {
      length = 2, smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
      length = 3, smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
      length = 4, smallest = 0x10000;
    } else {
      return i;
    }
    if (size - i < length)
      return i;
    // 0x7f >> length keeps the lead byte's payload bits: 0x1f for two bytes, 0x0f for three, 0x07
    // for four.
    char32_t codePoint = lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
      if ((data[i + k] & 0xc0) != 0x80)
        return i;
      codePoint = (codePoint << 6) | (data[i + k] & 0x3f);
    }
    // For example C0 80 decodes to 0, under 0x80, so it is overlong; ED A0 80 gives the surrogate
    // 0xD800.
    if (codePoint < smallest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
      return i;
    i += length;
  }
  return -1;
}

const QByteArray kByteOrderMark("\xef\xbb\xbf");

}  // namespace

std::optional<QString> decodeTestText(const QByteArray &bytes, ProblemList &problems) {
  if (bytes.size() > TestFileLimits::kMaxFileBytes) {
    problems.add(0, fileTooLargeMessage());
    return std::nullopt;
  }
  const QByteArray body = bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes;
  const qsizetype invalid = firstInvalidUtf8(body);
  if (invalid >= 0) {
    problems.add(int(body.left(invalid).count('\n')) + 1,
                 u"Файлът не е записан в UTF-8 (първият непознат байт е на този ред): запишете го "
                 "отново с набор от знаци „Unicode (UTF-8)“."_s);
    return std::nullopt;
  }
  QString text = QString::fromUtf8(body);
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
