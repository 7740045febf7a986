// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/storage/atomic_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "core/storage/file_system_calls.h"
#include "core/storage/hand_in_log.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The umask the program started with, for a system whose /proc does not
// tell it: umask(2) reads it only by changing it, so it is read and set
// back at start-up, before any thread may create a file in between.
const mode_t kStartUmask = [] {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}();

// The user's umask as it stands now, from /proc/self/status, which tells
// it without changing it (Linux 4.7 and later); -1 where it does not.
int umaskFromProc() {
  QFile status(u"/proc/self/status"_s);
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray &line : status.readAll().split('\n')) {
    if (!line.startsWith("Umask:")) continue;
    bool ok = false;
    const int mask = line.mid(6).trimmed().toInt(&ok, 8);
    return ok ? mask : -1;
  }
  return -1;
}

// The mode the user's umask gives any program's new file.
mode_t newFileMode() {
  const int mask = umaskFromProc();
  return 0666 & ~(mask >= 0 ? mode_t(mask) : kStartUmask);
}

// What a build that failed gives (a PDF qpdf could not read): no result,
// and never to stand under a result's name.
const QString kNothingToWrite = u"няма какво да се запише: файлът не можа да се състави"_s;

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

bool writeAll(int fd, const QByteArray &bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += written;
  }
  return true;
}

// A hidden file of its own in `folder`, holding `bytes` on the disk; its
// path, or empty with errno set.
QString temporaryWith(const QString &folder, const QByteArray &bytes) {
  QByteArray pattern = encoded(QDir(folder).filePath(AtomicFileWriter::kTemporaryPrefix + u"XXXXXX.tmp"_s));
  const int fd = ::mkstemps(pattern.data(), 4);
  if (fd < 0) return {};
  // mkstemps makes a file only its owner reads, and a teacher must read
  // it: it gets the mode any new file of the user's gets. A share mounted
  // with a fixed owner refuses the change and gives its files the mode it
  // was mounted with, so a refusal fails nothing.
  const FileSystemCalls &calls = FileSystemCalls::inForce();
  calls.fchmod(fd, newFileMode());
  const bool written = writeAll(fd, bytes) && calls.fsync(fd) == 0;
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    ::unlink(pattern.constData());
    errno = written ? errno : writeError;
    return {};
  }
  return QFile::decodeName(pattern);
}

// Gives `from` the name `to` unless a file has it: one step that no other
// writer can come between. Folders that cannot rename so (some network
// file systems) can link; the last way reserves the name with a file
// created only if none is there, and puts the bytes over that reservation.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to) {
  const FileSystemCalls &calls = FileSystemCalls::inForce();
  if (calls.renameNoReplace(from.constData(), to.constData()) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  if (calls.link(from.constData(), to.constData()) == 0) {
    ::unlink(from.constData());
    return true;
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
  const int reserved = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (reserved < 0) return false;
  ::close(reserved);
  if (calls.rename(from.constData(), to.constData()) == 0) return true;
  // The reservation is empty: it must not stand under the name.
  const int error = errno;
  ::unlink(to.constData());
  errno = error;
  return false;
}

// "name.pdf", then "name (2).pdf", "name (3).pdf"...
QString numbered(const QString &fileName, int number) {
  if (number == 1) return fileName;
  const QFileInfo info(fileName);
  const QString suffix = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
  return u"%1 (%2)%3"_s.arg(info.completeBaseName()).arg(number).arg(suffix);
}

// The learner is told the gist; the maintainer's log keeps the path and the
// system's own words.
WriteOutcome failed(const QString &path, int error) {
  qCDebug(handInLog) << "writing" << path << "failed:" << std::strerror(error);
  return WriteOutcome{{}, AtomicFileWriter::reasonOf(error)};
}

WriteOutcome nothingToWrite(const QString &path) {
  qCDebug(handInLog) << "nothing to write to" << path << "- the file could not be built";
  return WriteOutcome{{}, kNothingToWrite};
}

}  // namespace

WriteOutcome AtomicFileWriter::writeNew(const QString &folder, const QString &fileName, const QByteArray &bytes) {
  const QString wanted = QDir(folder).filePath(fileName);
  if (bytes.isEmpty()) return nothingToWrite(wanted);
  const QString temporary = temporaryWith(folder, bytes);
  if (temporary.isEmpty()) return failed(wanted, errno);
  const QDir dir(folder);
  for (int number = 1; number <= kMaxNumberedNames; ++number) {
    const QString path = dir.filePath(numbered(fileName, number));
    if (renameWithoutReplacing(encoded(temporary), encoded(path))) return WriteOutcome{path, {}};
    if (errno != EEXIST) break;
  }
  const int error = errno;
  ::unlink(encoded(temporary).constData());
  return failed(wanted, error);
}

WriteOutcome AtomicFileWriter::replace(const QString &path, const QByteArray &bytes) {
  if (bytes.isEmpty()) return nothingToWrite(path);
  const QString temporary = temporaryWith(QFileInfo(path).absolutePath(), bytes);
  if (temporary.isEmpty()) return failed(path, errno);
  if (FileSystemCalls::inForce().rename(encoded(temporary).constData(), encoded(path).constData()) == 0)
    return WriteOutcome{path, {}};
  const int error = errno;
  ::unlink(encoded(temporary).constData());
  return failed(path, error);
}

QString AtomicFileWriter::reasonOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return u"папката липсва"_s;
    case EACCES:
    case EPERM:
    case EROFS:
      return u"няма право на запис в папката"_s;
    case ENOSPC:
    case EDQUOT:
      return u"дискът е пълен"_s;
    case ENAMETOOLONG:
      return u"името на файла е твърде дълго"_s;
    case EEXIST:
      return u"всички имена на файла са заети"_s;
    case EIO:
    case ENOTCONN:
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ETIMEDOUT:
    case ENETDOWN:
    case ENETUNREACH:
      return u"връзката с папката е прекъсната"_s;
    default:
      return u"грешка при запис (%1)"_s.arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}
