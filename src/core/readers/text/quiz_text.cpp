// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/text/quiz_text.h"

#include <QStringDecoder>

#include "core/model/limits.h"
#include "core/readers/problem_list.h"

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

// How the bytes above 127 fall: in well-formed UTF-8 sequences, or
// outside them. Text saved as UTF-8 has hardly any of the second kind; text
// in a one-byte encoding such as Windows-1251 hardly any of the first.
struct HighBytes {
  qsizetype inSequences = 0;
  qsizetype stray = 0;
};

// The length of the well-formed UTF-8 sequence of more than one byte at
// `at`, or 0.
qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype at) {
  const auto lead = uchar(bytes.at(at));
  const qsizetype length = lead >= 0xc2 && lead <= 0xdf   ? 2
                           : lead >= 0xe0 && lead <= 0xef ? 3
                           : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                          : 0;
  if (length == 0 || at + length > bytes.size()) return 0;
  return bytes.sliced(at, length).isValidUtf8() ? length : 0;
}

HighBytes highBytesOf(QByteArrayView bytes) {
  HighBytes high;
  for (qsizetype at = 0; at < bytes.size();) {
    if (uchar(bytes.at(at)) < 0x80) {
      ++at;
    } else if (const qsizetype length = utf8SequenceAt(bytes, at)) {
      high.inSequences += length;
      at += length;
    } else {
      ++high.stray;
      ++at;
    }
  }
  return high;
}

// The bytes are the whole text: a sequence cut short at the end is an
// error, not the start of more to come.
constexpr QStringConverter::Flags kWhole = QStringConverter::Flag::Stateless;

std::optional<QString> decodedWith(QStringDecoder decoder, QByteArrayView bytes, ProblemList &problems,
                                   const QString &encoding) {
  QString text = decoder.decode(bytes);
  if (!decoder.hasError()) return text;
  problems.add(0,
               u"Файлът започва като записан в %1, но има байтове, които не са %1: запишете го "
               "отново с набор от знаци „Unicode (UTF-8)“."_s.arg(encoding));
  return std::nullopt;
}

// Whether most of the letters of `text` are Cyrillic. A file in another
// one-byte encoding (Latin-1's "café") decodes as Windows-1251 without an
// error too, into Latin words with Cyrillic letters strewn in ("cafй").
bool isMostlyCyrillic(const QString &text) {
  qsizetype cyrillic = 0;
  qsizetype other = 0;
  for (QChar c : text) {
    if (c.script() == QChar::Script_Cyrillic)
      ++cyrillic;
    else if (c.isLetter())
      ++other;
  }
  return cyrillic > other;
}

// UTF-16 has two bytes to a unit: an odd last byte is half of one, cut off.
std::optional<QString> decodedUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes, ProblemList &problems) {
  if (bytes.size() % 2 == 0) return decodedWith(QStringDecoder(encoding, kWhole), bytes, problems, u"UTF-16"_s);
  problems.add(0,
               u"Файлът е записан в UTF-16, но последният му знак е отрязан наполовина: запишете го отново "
               "с набор от знаци „Unicode (UTF-8)“."_s);
  return std::nullopt;
}

// The text of the bytes in the encoding they were saved in: UTF-16 with its
// byte order mark (Notepad's "Unicode", Excel's "Unicode Text"), UTF-8,
// or Windows-1251 (Notepad's "ANSI" and Excel's text on a Bulgarian
// Windows), told apart by how the bytes above 127 fall in the whole file
// and, for Windows-1251, by the letters being mostly Cyrillic.
std::optional<QString> decodedText(const QByteArray &bytes, ProblemList &problems) {
  if (bytes.startsWith("\xff\xfe"))
    return decodedUtf16(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2), problems);
  if (bytes.startsWith("\xfe\xff"))
    return decodedUtf16(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2), problems);
  const int badLine = firstInvalidLine(bytes);
  if (badLine == 0) return QString::fromUtf8(bytes);  // it drops a byte order mark itself
  const HighBytes high = highBytesOf(bytes);
  QStringDecoder windows1251("windows-1251", kWhole);
  if (high.stray > high.inSequences && windows1251.isValid()) {
    QString text = windows1251.decode(bytes);
    if (!windows1251.hasError() && isMostlyCyrillic(text)) return text;
  }
  problems.add(badLine,
               u"Файлът не е записан в UTF-8 (първият непознат байт е на този ред): запишете го "
               "отново с набор от знаци „Unicode (UTF-8)“."_s);
  return std::nullopt;
}

}  // namespace

std::optional<QString> decodeQuizText(const QByteArray &bytes, ProblemList &problems) {
  if (bytes.size() > QuizFileLimits::kMaxFileBytes) {
    problems.add(0, fileTooLargeMessage());
    return std::nullopt;
  }
  std::optional<QString> text = decodedText(bytes, problems);
  if (!text) return std::nullopt;
  if (text->trimmed().isEmpty()) {
    problems.add(0, u"Файлът е празен: напишете теста в него."_s);
    return std::nullopt;
  }
  text->replace(u"\r\n"_s, u"\n"_s);
  return text;
}

QString fileTooLargeMessage() { return u"Файлът е по-голям от 1 MiB: разделете теста на няколко по-малки файла."_s; }
