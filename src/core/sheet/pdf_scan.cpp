// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/pdf_scan.h"

namespace {

// Whitespace, NUL and the PDF delimiters end a name.
bool isDelimiter(char c) {
  switch (c) {
    case '(':
    case ')':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}':
    case '/':
    case '%':
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\f':
    case '\0':
      return true;
    default:
      return false;
  }
}

// Gives -1 for anything but a hex digit, so a '#' without two hex digits after it stays a literal
// character.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The name that starts after the slash at `from`, its #-escapes decoded.
QByteArray nameAt(const QByteArray &pdf, qsizetype from) {
  QByteArray name;
  // At most nine bytes are kept, enough for every name compared; for example /Obj#53tm decodes 5
  // and 3 into 0x53, 'S', giving ObjStm.
  for (qsizetype i = from; i < pdf.size() && !isDelimiter(pdf.at(i)) && name.size() <= 8; ++i) {
    const int high = pdf.at(i) == '#' && i + 2 < pdf.size() ? hexValue(pdf.at(i + 1)) : -1;
    const int low = high >= 0 ? hexValue(pdf.at(i + 2)) : -1;
    if (low >= 0) {
      name += char(high * 16 + low);
      i += 2;
    } else {
      name += pdf.at(i);
    }
  }
  return name;
}

}  // namespace

namespace PdfScan {

bool hasObjectStreams(const QByteArray &pdf) {
  for (qsizetype slash = pdf.indexOf('/'); slash >= 0; slash = pdf.indexOf('/', slash + 1)) {
    const QByteArray name = nameAt(pdf, slash + 1);
    // Every slash in the file is tried, stream data included; the prefix test also catches
    // /XRefStm.
    if (name == "ObjStm" || name.startsWith("XRef")) return true;
  }
  return false;
}

}  // namespace PdfScan
