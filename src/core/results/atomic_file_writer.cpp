// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/atomic_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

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
  // mkstemps makes a file only its owner reads; a teacher must read it.
  const bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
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
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  if (::link(from.constData(), to.constData()) == 0) {
    ::unlink(from.constData());
    return true;
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
  const int reserved = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (reserved < 0) return false;
  ::close(reserved);
  return ::rename(from.constData(), to.constData()) == 0;
}

// "name.pdf", then "name (2).pdf", "name (3).pdf"...
QString numbered(const QString &fileName, int number) {
  if (number == 1) return fileName;
  const QFileInfo info(fileName);
  const QString suffix = info.suffix().isEmpty() ? QString() : u"."_s + info.suffix();
  return u"%1 (%2)%3"_s.arg(info.completeBaseName()).arg(number).arg(suffix);
}

WriteOutcome failed(int error) { return WriteOutcome{{}, AtomicFileWriter::reasonOf(error)}; }

}  // namespace

WriteOutcome AtomicFileWriter::writeNew(const QString &folder, const QString &fileName, const QByteArray &bytes) {
  const QString temporary = temporaryWith(folder, bytes);
  if (temporary.isEmpty()) return failed(errno);
  const QDir dir(folder);
  for (int number = 1; number <= kMaxNumberedNames; ++number) {
    const QString path = dir.filePath(numbered(fileName, number));
    if (renameWithoutReplacing(encoded(temporary), encoded(path))) return WriteOutcome{path, {}};
    if (errno != EEXIST) break;
  }
  const int error = errno;
  ::unlink(encoded(temporary).constData());
  return failed(error);
}

WriteOutcome AtomicFileWriter::replace(const QString &path, const QByteArray &bytes) {
  const QString temporary = temporaryWith(QFileInfo(path).absolutePath(), bytes);
  if (temporary.isEmpty()) return failed(errno);
  if (::rename(encoded(temporary).constData(), encoded(path).constData()) == 0) return WriteOutcome{path, {}};
  const int error = errno;
  ::unlink(encoded(temporary).constData());
  return failed(error);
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
