// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "core/storage/atomic_file_writer.h"
#include "core/storage/file_system_calls.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The calls a test saw, as "fsync: bytes of the file" and "rename".
QStringList g_seen;

int refusedFchmod(int, mode_t) {
  errno = EPERM;
  return -1;
}

int failedWithEio(int) {
  errno = EIO;
  return -1;
}

int failedRenameWithEio(const char *, const char *) {
  errno = EIO;
  return -1;
}

int unsupported(const char *, const char *) {
  errno = EINVAL;
  return -1;
}

int notPermitted(const char *, const char *) {
  errno = EPERM;
  return -1;
}

// Notes the bytes the file holds when it is flushed.
int seenFsync(int fd) {
  QByteArray bytes(64, '\0');
  bytes.resize(qsizetype(::pread(fd, bytes.data(), size_t(bytes.size()), 0)));
  g_seen << u"fsync: "_s + QString::fromUtf8(bytes);
  return FileSystemCalls::system().fsync(fd);
}

int seenRename(const char *from, const char *to) {
  g_seen << u"rename"_s;
  return FileSystemCalls::system().renameNoReplace(from, to);
}

// Puts the system's calls back, and the umask, whatever a test changed.
class SystemRestored {
 public:
  SystemRestored() : m_umask(::umask(022)) { ::umask(m_umask); }
  ~SystemRestored() {
    FileSystemCalls::inForce() = FileSystemCalls::system();
    ::umask(m_umask);
  }

 private:
  const mode_t m_umask;
};

// What a folder holds, hidden files too.
QStringList entriesOf(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contentOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

WriteOutcome write(const QString &folder, bool replacing, const QByteArray &bytes) {
  return replacing ? AtomicFileWriter::replace(QDir(folder).filePath(u"r.pdf"_s), bytes)
                   : AtomicFileWriter::writeNew(folder, u"r.pdf"_s, bytes);
}

}  // namespace

Q_DECLARE_METATYPE(FileSystemCalls)

// A learner's result written into a class's folder: as any program's
// file, whole or not at all, whatever the folder's file system refuses.
class TestAtomicFileWriter : public QObject {
  Q_OBJECT

 private slots:
  // A new file's mode is the one the user's umask gives, not one the
  // writer forces; a share that refuses to change it still takes the file.
  void writesUnderTheUserUmask_data() {
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<int>("umask");
    QTest::addColumn<bool>("fchmodRefused");
    QTest::addColumn<int>("mode");
    QTest::newRow("new, umask 022") << false << 022 << false << 0644;
    QTest::newRow("new, umask 027") << false << 027 << false << 0640;
    QTest::newRow("replacing, umask 077") << true << 077 << false << 0600;
    QTest::newRow("new, on a share that refuses fchmod") << false << 022 << true << 0600;
    QTest::newRow("replacing, on a share that refuses fchmod") << true << 022 << true << 0600;
  }
  void writesUnderTheUserUmask() {
    QFETCH(bool, replacing);
    QFETCH(int, umask);
    QFETCH(bool, fchmodRefused);
    QFETCH(int, mode);
    const SystemRestored restored;
    ::umask(mode_t(umask));
    if (fchmodRefused)
      FileSystemCalls::inForce().fchmod = refusedFchmod;
    QTemporaryDir folder;
    const WriteOutcome outcome = write(folder.path(), replacing, "%PDF-1.4");
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    QCOMPARE(contentOf(outcome.path), QByteArray("%PDF-1.4"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(outcome.path).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), mode);
  }

  // What a failed build gives is never written, nor said to be.
  void refusesEmptyBytes_data() {
    QTest::addColumn<bool>("replacing");
    QTest::newRow("new") << false;
    QTest::newRow("replacing") << true;
  }
  void refusesEmptyBytes() {
    QFETCH(bool, replacing);
    QTemporaryDir folder;
    const WriteOutcome outcome = write(folder.path(), replacing, QByteArray());
    QCOMPARE(outcome.error, u"няма какво да се запише: файлът не можа да се състави"_s);
    QCOMPARE(entriesOf(folder.path()), QStringList());
  }

  // A write that fails on the way leaves nothing in the folder: neither
  // the temporary file nor an empty file under the result's name.
  void leavesNothingWhenAWriteFails_data() {
    QTest::addColumn<FileSystemCalls>("calls");
    FileSystemCalls failedFlush = FileSystemCalls::system();
    failedFlush.fsync = failedWithEio;
    // A file system that renames only over a name and cannot link: the
    // name is reserved by a file of its own first.
    FileSystemCalls lastRenameFails = FileSystemCalls::system();
    lastRenameFails.renameNoReplace = unsupported;
    lastRenameFails.link = notPermitted;
    lastRenameFails.rename = failedRenameWithEio;
    QTest::newRow("the flush to the disk fails") << failedFlush;
    QTest::newRow("the rename over the reserved name fails") << lastRenameFails;
  }
  void leavesNothingWhenAWriteFails() {
    QFETCH(FileSystemCalls, calls);
    const SystemRestored restored;
    FileSystemCalls::inForce() = calls;
    QTemporaryDir folder;
    const WriteOutcome outcome = AtomicFileWriter::writeNew(folder.path(), u"r.pdf"_s, "%PDF-1.4");
    QCOMPARE(outcome.error, u"връзката с папката е прекъсната"_s);
    QCOMPARE(entriesOf(folder.path()), QStringList());
  }

  // Where a file system can neither rename without replacing nor link,
  // the reserved name takes the bytes.
  void reservesTheNameWhereNoOtherWayIs() {
    const SystemRestored restored;
    FileSystemCalls::inForce().renameNoReplace = unsupported;
    FileSystemCalls::inForce().link = notPermitted;
    QTemporaryDir folder;
    QVERIFY(AtomicFileWriter::writeNew(folder.path(), u"r.pdf"_s, "1").ok());
    const WriteOutcome second = AtomicFileWriter::writeNew(folder.path(), u"r.pdf"_s, "2");
    QCOMPARE(second.path, folder.filePath(u"r (2).pdf"_s));
    QCOMPARE(contentOf(folder.filePath(u"r.pdf"_s)), QByteArray("1"));
    QCOMPARE(contentOf(second.path), QByteArray("2"));
    QCOMPARE(entriesOf(folder.path()), (QStringList{u"r (2).pdf"_s, u"r.pdf"_s}));
  }

  // The bytes are on the disk before the file takes its name: a power cut
  // leaves a whole result or none.
  void flushesBeforeNaming() {
    const SystemRestored restored;
    g_seen.clear();
    FileSystemCalls::inForce().fsync = seenFsync;
    FileSystemCalls::inForce().renameNoReplace = seenRename;
    QTemporaryDir folder;
    QVERIFY(AtomicFileWriter::writeNew(folder.path(), u"r.pdf"_s, "%PDF-1.4").ok());
    QCOMPARE(g_seen, (QStringList{u"fsync: %PDF-1.4"_s, u"rename"_s}));
  }

  // Names are numbered up to " (999)"; past it the write fails with its
  // reason and leaves nothing behind, never replacing a file.
  void numberedNamesEndAt999() {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QVERIFY(QFile(dir.filePath(u"r.pdf"_s)).open(QIODevice::WriteOnly));
    for (int number = 2; number < AtomicFileWriter::kMaxNumberedNames; ++number)
      QVERIFY(QFile(dir.filePath(u"r (%1).pdf"_s.arg(number))).open(QIODevice::WriteOnly));
    const WriteOutcome last = AtomicFileWriter::writeNew(folder.path(), u"r.pdf"_s, "999");
    QCOMPARE(QFileInfo(last.path).fileName(), u"r (999).pdf"_s);
    const WriteOutcome past = AtomicFileWriter::writeNew(folder.path(), u"r.pdf"_s, "1000");
    QVERIFY(!past.ok());
    QCOMPARE(past.error, AtomicFileWriter::reasonOf(EEXIST));
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden).size(), AtomicFileWriter::kMaxNumberedNames);
  }
};

QTEST_GUILESS_MAIN(TestAtomicFileWriter)
#include "tst_atomic_file_writer.moc"
