// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/outbox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

#include "core/model/hand_in_address.h"
#include "core/sheet/begin_record.h"
#include "core/storage/atomic_file_writer.h"
#include "core/storage/hand_in_log.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Ends the id of a begun attempt's record.
const QString kBeginTag = QStringLiteral("-begin");

const QString kRecord = u".json"_s;
const QString kPdf = u".pdf"_s;

// The bytes of a file no larger than `limit`, or nothing. The outbox's
// files are renamed into it whole, so its size is known before the read,
// which then takes no more room than the file.
std::optional<QByteArray> readAtMost(const QString &path, qint64 limit) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.read(std::min(file.size(), limit) + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > limit) return std::nullopt;
  return bytes;
}

}  // namespace

Outbox::Outbox() : Outbox(standardFolder()) {}

Outbox::Outbox(const QString &folder) : m_folder(QDir::cleanPath(folder)) {}

QString Outbox::standardFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u"/outbox"_s;
}

QString Outbox::damagedFolder() const { return m_folder + u"/damaged"_s; }

// The folder is the user's alone: the records hold passwords.
bool Outbox::makeFolder(QString &why) const {
  if (QFileInfo(m_folder).isSymLink()) {
    why = u"папката за непредадени резултати „%1“ е връзка към друго място"_s.arg(QDir::toNativeSeparators(m_folder));
    return false;
  }
  if (!QDir().mkpath(m_folder) ||
      !QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    qCDebug(handInLog) << "outbox folder" << m_folder << "could not be made";
    why = u"папката за непредадени резултати „%1“ не може да се създаде"_s.arg(QDir::toNativeSeparators(m_folder));
    return false;
  }
  return true;
}

// The PDF goes first: a record always has its PDF beside it.
std::optional<OutboxEntry> Outbox::put(const QString &address, const QString &name, const QByteArray &pdf, QString &why,
                                       const HandInSender &sender, QString *notice) {
  if (!makeFolder(why)) return std::nullopt;
  if (count() >= kMaxEntries) makeRoom(notice);
  if (pdf.size() > kMaxPdfBytes) {
    why = u"резултатът е по-голям от %1 MiB"_s.arg(kMaxPdfBytes / (1024 * 1024));
    return std::nullopt;
  }
  OutboxEntry entry;
  // Names sort oldest first.
  entry.id = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmsszzz"_s) + u'-' +
             QUuid::createUuid().toString(QUuid::Id128).left(12);
  if (BeginRecord::isNamedSo(name)) entry.id += kBeginTag;
  entry.address = address;
  entry.name = name;
  entry.sender = sender;
  const WriteOutcome written = AtomicFileWriter::writeNew(m_folder, entry.id + kPdf, pdf);
  if (!written.ok()) {
    why = u"резултатът не може да се запише в „%1“: %2"_s.arg(QDir::toNativeSeparators(m_folder), written.error);
    return std::nullopt;
  }
  entry.pdfPath = written.path;
  const WriteOutcome recorded = AtomicFileWriter::writeNew(m_folder, entry.id + kRecord, recordOf(entry));
  if (!recorded.ok()) {
    QFile::remove(entry.pdfPath);
    why = u"резултатът не може да се запише в „%1“: %2"_s.arg(QDir::toNativeSeparators(m_folder), recorded.error);
    return std::nullopt;
  }
  return entry;
}

// The records of begun attempts wait beside the results and are not
// counted with them: the learner reads how many results wait.
int Outbox::count() const {
  const QStringList records = QDir(m_folder).entryList({u"*"_s + kRecord}, QDir::Files);
  return int(std::count_if(records.cbegin(), records.cend(),
                           [](const QString &record) { return !record.endsWith(kBeginTag + kRecord); }));
}

QList<OutboxEntry> Outbox::entries() {
  setApartOrphans();
  QList<OutboxEntry> entries;
  const QStringList records = QDir(m_folder).entryList({u"*"_s + kRecord}, QDir::Files, QDir::Name);
  for (const QString &record : records) {
    const QString id = record.chopped(kRecord.size());
    QString why;
    if (std::optional<OutboxEntry> entry = readRecord(id, why))
      entries << *entry;
    else
      setApart(id, why);
  }
  return entries;
}

std::optional<OutboxEntry> Outbox::entry(const QString &id) const {
  QString why;
  return readRecord(id, why);
}

std::optional<OutboxEntry> Outbox::readRecord(const QString &id, QString &why) const {
  const std::optional<QByteArray> bytes = readAtMost(m_folder + u'/' + id + kRecord, kMaxRecordBytes);
  if (!bytes) {
    why = u"записът не може да се прочете или е твърде голям"_s;
    return std::nullopt;
  }
  QJsonParseError error;
  const QJsonObject record = QJsonDocument::fromJson(*bytes, &error).object();
  OutboxEntry entry{
      id,
      record.value(u"address"_s).toString(),
      record.value(u"name"_s).toString(),
      m_folder + u'/' + id + kPdf,
      {record.value(u"nickname"_s).toString().left(200), record.value(u"authority"_s).toString().toLatin1()}};
  // A name is a name in the folder, never a path into another.
  const bool nameFits = !entry.name.isEmpty() && !entry.name.contains(u'/') && entry.name != u".."_s &&
                        (entry.name.endsWith(kPdf, Qt::CaseInsensitive) || BeginRecord::isNamedSo(entry.name));
  if (error.error != QJsonParseError::NoError || !HandInAddress(entry.address).isValid() || !nameFits) {
    why = u"записът е повреден"_s;
    return std::nullopt;
  }
  const QFileInfo pdf(entry.pdfPath);
  if (!pdf.isFile() || pdf.isSymLink()) {
    why = u"липсва резултатът (PDF)"_s;
    return std::nullopt;
  }
  return entry;
}

std::optional<QByteArray> Outbox::pdfOf(const OutboxEntry &entry) {
  std::optional<QByteArray> bytes = readAtMost(entry.pdfPath, kMaxPdfBytes);
  // A begun attempt's record waits as the results do, its bytes no PDF.
  const bool expected = bytes && (bytes->startsWith("%PDF-") || BeginRecord::isNamedSo(entry.name));
  if (!expected) {
    setApart(entry.id, bytes ? u"файлът не е PDF"_s : u"резултатът не може да се прочете или е твърде голям"_s);
    return std::nullopt;
  }
  return bytes;
}

QByteArray Outbox::recordOf(const OutboxEntry &entry) {
  QJsonObject record{{u"address"_s, entry.address}, {u"name"_s, entry.name}};
  if (!entry.sender.nickname.isEmpty()) record.insert(u"nickname"_s, entry.sender.nickname);
  if (!entry.sender.authority.isEmpty()) record.insert(u"authority"_s, QString::fromLatin1(entry.sender.authority));
  return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

bool Outbox::update(const OutboxEntry &entry) {
  return AtomicFileWriter::replace(m_folder + u'/' + entry.id + kRecord, recordOf(entry)).ok();
}

// The oldest result makes room for the new one: set apart with its
// reason, where the learner is told it lies.
void Outbox::makeRoom(QString *notice) {
  QStringList records = QDir(m_folder).entryList({u"*"_s + kRecord}, QDir::Files, QDir::Name);
  if (records.isEmpty()) return;
  const QString oldest = records.constFirst().chopped(kRecord.size());
  setApart(oldest, u"непредадените резултати бяха %1; този, най-старият, е изместен от нов"_s.arg(kMaxEntries));
  if (notice)
    *notice = u"Непредадените резултати бяха %1: най-старият е преместен в „%2“. Кажете на учителя."_s.arg(
        QString::number(kMaxEntries), QDir::toNativeSeparators(damagedFolder()));
}

// The record goes first: a PDF without its record is not sent again.
void Outbox::remove(const OutboxEntry &entry) {
  QFile::remove(m_folder + u'/' + entry.id + kRecord);
  QFile::remove(entry.pdfPath);
}

void Outbox::setApart(const QString &id, const QString &reason) {
  qCDebug(handInLog) << "outbox entry" << id << "set apart:" << reason;
  // A link in the damaged folder's place would carry the records, and
  // their passwords, wherever it points: it goes, and a folder is made.
  if (QFileInfo(damagedFolder()).isSymLink()) QFile::remove(damagedFolder());
  const QDir damaged(damagedFolder());
  if (!damaged.mkpath(u"."_s) || QFileInfo(damagedFolder()).isSymLink()) return;
  for (const QString &ending : {kPdf, kRecord}) {
    const QString from = m_folder + u'/' + id + ending;
    if (QFileInfo::exists(from) && !QFile::rename(from, damaged.filePath(id + ending))) QFile::remove(from);
  }
  AtomicFileWriter::replace(damaged.filePath(id + u".txt"_s), reason.toUtf8() + '\n');
}

// A record is written after its PDF: a PDF alone for an hour lost its
// record, and a PDF alone for a moment is being put in by another program.
void Outbox::setApartOrphans() {
  const QDir folder(m_folder);
  const QFileInfoList pdfs = folder.entryInfoList({u"*"_s + kPdf}, QDir::Files);
  const QDateTime old = QDateTime::currentDateTime().addSecs(-kOrphanSeconds);
  for (const QFileInfo &pdf : pdfs)
    if (!folder.exists(pdf.completeBaseName() + kRecord) && pdf.lastModified() < old)
      setApart(pdf.completeBaseName(), u"липсва записът къде отива резултатът"_s);
}
