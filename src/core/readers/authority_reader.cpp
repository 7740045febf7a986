// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/authority_reader.h"

#include <QDir>
#include <QRegularExpression>

#include "core/readers/bounded_file.h"

using namespace Qt::Literals::StringLiterals;

// The file is first held to the quiz file's limit, then to the far smaller certificate limit.
AuthorityReader AuthorityReader::read(const QString &path) {
  const QString shown = QDir::toNativeSeparators(path);
  const QString tooLarge = u"файлът е по-голям от %1 KiB"_s.arg(kMaxPemBytes / 1024);
  QString problem;
  const std::optional<QByteArray> bytes = readBoundedFile(path, tooLarge, problem);
  if (!bytes) return {{}, u"Удостоверението „%1“ не може да се прочете: %2"_s.arg(shown, problem)};
  // readBoundedFile lets through up to 1 MiB and one byte, so a 40 KiB file passes it and is
  // refused here.
  if (bytes->size() > kMaxPemBytes) return {{}, u"Удостоверението „%1“ не става: %2."_s.arg(shown, tooLarge)};
  // Any mention of a private key, such as "BEGIN RSA PRIVATE KEY", refuses the whole file before
  // any block is taken.
  if (bytes->contains("PRIVATE KEY"))
    return {{},
            u"Файлът „%1“ съдържа частен ключ: той не бива да стои до теста. Посочете файл само с "
            "удостоверението (сертификата) на училището."_s.arg(shown)};
  // Only base64 letters and white space may stand between the markers. Text around the blocks,
  // such as subject lines, is dropped, and each kept block ends in a newline.
  static const QRegularExpression block(u"-----BEGIN CERTIFICATE-----[A-Za-z0-9+/=\\s]+-----END CERTIFICATE-----"_s);
  QByteArray pem;
  for (const QRegularExpressionMatch &match : block.globalMatch(QString::fromLatin1(*bytes)))
    pem += match.captured().toLatin1() + '\n';
  // Empty when the file holds no complete block.
  if (pem.isEmpty())
    return {{}, u"Във файла „%1“ няма удостоверение във вид PEM („-----BEGIN CERTIFICATE-----“)."_s.arg(shown)};
  return {pem, {}};
}
