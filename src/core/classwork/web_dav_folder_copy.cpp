// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/web_dav_folder_copy.h"

#include <QCollator>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QXmlStreamReader>

#include "core/handin/web_dav_answer.h"
#include "core/handin/web_dav_request.h"
#include "core/sheet/result_file_reader.h"
#include "core/storage/hand_in_log.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kPropfind =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:resourcetype/></d:prop></d:propfind>";

// A name the server gave that can be a file's name in the copy.
bool isPlainName(const QString &name) {
  return !name.isEmpty() && name != u"."_s && name != u".."_s && !name.contains(u'/') && !name.contains(QChar(0));
}

}  // namespace

WebDavFolderCopy::WebDavFolderCopy(const QString &address, QObject *parent)
    : QObject(parent), m_address(address), m_network(new QNetworkAccessManager(this)) {
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  m_timer.setSingleShot(true);
  m_timer.setInterval(std::chrono::seconds(30));
  connect(&m_timer, &QTimer::timeout, this, [this] {
    m_timedOut = true;
    if (m_reply) m_reply->abort();
  });
}

WebDavFolderCopy::~WebDavFolderCopy() {
  if (m_reply) {
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
  }
}

void WebDavFolderCopy::start() {
  if (!m_address.isValid()) return fail(m_address.problem());
  if (!m_copy.isValid()) return fail(u"няма място за временно копие на резултатите"_s);
  QNetworkRequest request = WebDavRequest::to(m_address.folder(), m_address);
  request.setRawHeader("Depth", "1");
  request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/xml; charset=utf-8"_s);
  m_bytes = 0;
  connect(send(m_network->sendCustomRequest(request, "PROPFIND", kPropfind)), &QNetworkReply::finished, this,
          &WebDavFolderCopy::listed);
  // The listing is bounded like everything read from a server.
  connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received) {
    if (received > kMaxListingBytes) m_reply->abort();
  });
}

void WebDavFolderCopy::cancel() {
  m_names.clear();
  if (m_reply) m_reply->abort();
}

// Every reply is timed from its last sign of life.
QNetworkReply *WebDavFolderCopy::send(QNetworkReply *reply) {
  m_reply = reply;
  m_timedOut = false;
  connect(reply, &QNetworkReply::downloadProgress, &m_timer, qOverload<>(&QTimer::start));
  m_timer.start();
  return reply;
}

void WebDavFolderCopy::fail(const QString &problem) {
  m_problem = u"Папката на сървъра %1 не може да се прочете: %2."_s.arg(m_address.shown(), problem);
  emit finished();
}

void WebDavFolderCopy::listed() {
  m_timer.stop();
  QNetworkReply *reply = m_reply;
  reply->deleteLater();
  m_reply = nullptr;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  qCDebug(handInLog) << "PROPFIND" << reply->url().toDisplayString() << "status" << status << reply->errorString();
  if (status == 401 || status == 403)
    return fail(
        u"няма право да се чете (отговор %1): проверете потребителя и паролата в адреса или в ~/.netrc"_s.arg(status));
  if (status == 404) return fail(u"папката липсва (отговор 404): проверете адреса"_s);
  // A cloud's upload-only share link takes hand-ins and shows nothing.
  if (status == 405)
    return fail(
        u"този адрес само приема предадени резултати (връзка за качване, отговор 405): отворете адреса "
        "на собствения си профил, …/remote.php/dav/files/ПОТРЕБИТЕЛ/…, с парола за приложение"_s);
  if (status != 207) {
    const WebDavAnswer answer = WebDavAnswer::of(status, reply->error(), m_timedOut, int(m_timer.interval() / 1000));
    return fail(status >= 200 && status < 300 ? u"сървърът не е WebDAV (отговор %1)"_s.arg(status) : answer.reason);
  }
  const QByteArray xml = reply->read(kMaxListingBytes + 1);
  if (xml.size() > kMaxListingBytes || !readListing(xml))
    return fail(u"сървърът върна неразбираем списък на папката"_s);
  emit progress(0, m_total);
  fetchNext();
}

// The files of the folder, by the last part of each address the server
// lists; the folder itself and folders in it are passed over.
bool WebDavFolderCopy::readListing(const QByteArray &xml) {
  QXmlStreamReader reader(xml);
  QStringList names;
  QString href;
  bool collection = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.namespaceUri() == u"DAV:"_s) {
      if (reader.name() == u"response"_s) {
        href.clear();
        collection = false;
      } else if (reader.name() == u"href"_s) {
        href = reader.readElementText();
      } else if (reader.name() == u"collection"_s) {
        collection = true;
      }
    } else if (reader.isEndElement() && reader.namespaceUri() == u"DAV:"_s && reader.name() == u"response"_s) {
      const QString path = QUrl(href).path(QUrl::FullyDecoded);
      const QString name = path.section(u'/', -1);
      if (!collection && !path.endsWith(u'/')) {
        if (isPlainName(name)) names << name;
      }
    }
  }
  if (reader.hasError()) return false;
  QCollator collator(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
  std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
  names.removeDuplicates();
  for (const QString &name : std::as_const(names)) {
    const QString where = m_address.fileUrl(name).toDisplayString();
    if (!name.endsWith(u".pdf"_s, Qt::CaseInsensitive))
      m_setApart << SetApartFile{where, u"не е резултат: не е PDF файл"_s};
    else if (m_names.size() >= ClassResults::kMaxFiles)
      m_setApart << SetApartFile{where, u"не е прочетен: в папката има над %1 файла"_s.arg(ClassResults::kMaxFiles)};
    else
      m_names << name;
  }
  m_total = int(m_names.size());
  return true;
}

void WebDavFolderCopy::fetchNext() {
  if (m_names.isEmpty()) {
    emit finished();
    return;
  }
  const QString name = m_names.takeFirst();
  m_file = std::make_unique<QFile>(m_copy.filePath(name));
  if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    m_setApart << SetApartFile{m_address.fileUrl(name).toDisplayString(), u"не може да се копира на този компютър"_s};
    return fetchNext();
  }
  m_bytes = 0;
  QNetworkReply *reply = send(m_network->get(WebDavRequest::to(m_address.fileUrl(name), m_address)));
  // Bytes go to the disk as they come, and stop one past a result's
  // largest size.
  connect(reply, &QNetworkReply::readyRead, this, [this] {
    const QByteArray bytes = m_reply->read(ResultFileReader::kMaxBytes + 1 - m_bytes);
    m_bytes += bytes.size();
    m_file->write(bytes);
    if (m_bytes > ResultFileReader::kMaxBytes) m_reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, &WebDavFolderCopy::fetched);
}

void WebDavFolderCopy::fetched() {
  m_timer.stop();
  QNetworkReply *reply = m_reply;
  reply->deleteLater();
  m_reply = nullptr;
  const QString name = QFileInfo(m_file->fileName()).fileName();
  m_file->write(reply->read(ResultFileReader::kMaxBytes + 1 - m_bytes));
  m_file->close();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool tooLarge = m_file->size() > ResultFileReader::kMaxBytes;
  // A download cut after its 200 is no damaged result: it is named, and
  // the read counts as incomplete.
  if (status == 200 && !tooLarge && reply->error() != QNetworkReply::NoError) {
    m_file->remove();
    m_incomplete = true;
    m_setApart << SetApartFile{m_address.fileUrl(name).toDisplayString(),
                               u"изтеглянето прекъсна: %1"_s.arg(reply->errorString())};
  } else if (status != 200 && !tooLarge) {
    m_incomplete = true;
    m_file->remove();
    const WebDavAnswer answer = WebDavAnswer::of(status, reply->error(), m_timedOut, int(m_timer.interval() / 1000));
    m_setApart << SetApartFile{
        m_address.fileUrl(name).toDisplayString(),
        u"не може да се изтегли: %1"_s.arg(status == 0 ? answer.reason : u"отговор %1"_s.arg(status))};
  }
  m_file.reset();
  emit progress(++m_done, m_total);
  fetchNext();
}

QString WebDavFolderCopy::addressOf(const QString &copied) const {
  return m_address.fileUrl(QFileInfo(copied).fileName()).toDisplayString();
}
