// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/storage/documents_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Canonical paths resolve links and dot parts; a folder that does not exist yields an empty path
// and lies in nothing, and the added slash keeps /a/Docs2 from counting as inside /a/Docs.
bool lies(const QString &path, const QString &folder) {
  const QString inner = QFileInfo(path).canonicalFilePath();
  const QString outer = QFileInfo(folder).canonicalFilePath();
  return !outer.isEmpty() && (inner == outer || inner.startsWith(outer + u'/'));
}

}  // namespace

QString DocumentsFolder::path() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString DocumentsFolder::outside(const QString &shared) {
  if (!lies(path(), shared)) return path();
  // With the home folder itself shared, both it and the documents folder lie inside, so the root
  // is offered.
  return lies(QDir::homePath(), shared) ? QDir::rootPath() : QDir::homePath();
}
