// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/bounded_file.h"

#include <QFile>
#include <QFileInfo>

#include "core/model/limits.h"

using namespace Qt::Literals::StringLiterals;

// Name, kind and size are checked from the file's details before it is opened, so a folder or an
// oversized file is refused without reading it.
std::optional<QByteArray> readBoundedFile(const QString &path, const QString &tooLarge, QString &problem) {
  const QFileInfo info(path);
  if (!info.exists())
    problem = u"Файлът не съществува: проверете името и папката."_s;
  else if (!info.isFile())
    problem = u"Това не е файл, а папка или специално устройство: посочете файла на теста."_s;
  else if (info.size() > QuizFileLimits::kMaxFileBytes)
    problem = tooLarge;
  if (!problem.isEmpty()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    problem = u"Файлът не може да се отвори за четене: проверете правата за достъп до него."_s;
    return std::nullopt;
  }
  // One byte more than the limit tells a file that grew since its size was
  // asked.
  QByteArray bytes = file.read(QuizFileLimits::kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    problem = u"Файлът не може да се прочете докрай: проверете носителя и опитайте отново."_s;
    return std::nullopt;
  }
  // The result may hold one byte past the limit. A caller that must hold the limit compares the
  // size itself, as the certificate reader does with its own smaller one.
  return bytes;
}
