// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/package/zip_archive.h"

#include <zip.h>

#include <algorithm>

#include "core/model/limits.h"
#include "core/readers/reader_log.h"
#include "core/readers/text/read_cancellation.h"

ZipArchive::ZipArchive(const QByteArray &bytes) : m_bytes(bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer; it reads m_bytes, which lives as long as the
  // archive.
  zip_source_t *source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
  if (source != nullptr) {
    m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    // When the open fails, the source is still the caller's to free.
    if (m_zip == nullptr) zip_source_free(source);
  }
  if (m_zip == nullptr) qCDebug(readerLog) << "not a zip archive:" << zip_error_strerror(&error);
  zip_error_fini(&error);
}

ZipArchive::~ZipArchive() {
  // zip_discard() closes the archive without writing anything back.
  if (m_zip != nullptr) zip_discard(m_zip);
}

bool ZipArchive::contains(const QString &name) const {
  return m_zip != nullptr && zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

ZipArchive::Entry ZipArchive::read(const QString &name) {
  // A missing name, or an archive that never opened, gives Missing.
  if (!contains(name)) return {Status::Missing, {}};
  zip_file_t *file = zip_fopen(m_zip, name.toUtf8().constData(), 0);
  if (file == nullptr) {
    qCDebug(readerLog) << "zip part" << name << "cannot be opened:" << zip_strerror(m_zip);
    return {Status::Damaged, {}};
  }
  // The sizes the archive claims are not trusted: the cap is counted on
  // the bytes as they unpack.
  const qint64 cap = std::min(QuizFileLimits::kMaxPartBytes, QuizFileLimits::kMaxUnpackedBytes - m_unpacked);
  // The cap is the smaller of the per-part bound and what is left of the total: with hypothetical
  // bounds of 10 MB per part and 50 MB in all, and 45 MB already unpacked, this part may take 5
  // MB.
  Entry entry{Status::Read, {}};
  char buffer[64 * 1024];
  for (;;) {
    const zip_int64_t count = zip_fread(file, buffer, sizeof buffer);
    // A read error or a cancellation drops what was read and reports the entry as Damaged.
    if (count < 0 || ReadCancellation::requested()) {
      qCDebug(readerLog) << "zip part" << name << "not read:" << (count < 0 ? zip_file_strerror(file) : "cancelled");
      entry = {Status::Damaged, {}};
      break;
    }
    if (count == 0) break;
    // The chunk that passes the cap still counts toward the total, so later reads have less left.
    m_unpacked += count;
    if (entry.bytes.size() + count > cap) {
      // TooLarge when this part alone passes the per-part bound; otherwise only the total was
      // passed, which gives TooLargeInAll.
      const bool partCapHit = entry.bytes.size() + count > QuizFileLimits::kMaxPartBytes;
      entry = {partCapHit ? Status::TooLarge : Status::TooLargeInAll, {}};
      break;
    }
    entry.bytes.append(buffer, qsizetype(count));
  }
  // The file is closed on every path once it has been opened.
  zip_fclose(file);
  return entry;
}
