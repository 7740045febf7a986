// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/web_dav_folder_copy.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QNetworkProxyFactory>
#include <QXmlStreamReader>

#include "core/handin/web_dav_answer.h"
#include "core/handin/web_dav_exchange.h"
#include "core/handin/web_dav_request.h"
#include "core/sheet/result_file_reader.h"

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

WebDavFolderCopy::WebDavFolderCopy(const QString &address, QObject *parent) : QObject(parent), m_address(address) {
  // The school's proxy, as the system sets it.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
}

// An exchange still running goes with the copy, its reply aborted.
WebDavFolderCopy::~WebDavFolderCopy() = default;

void WebDavFolderCopy::start() {
  if (!m_address.isValid()) return fail(m_address.problem());
  if (!m_copy.isValid()) return fail(u"няма място за временно копие на резултатите"_s);
  WebDavRequest request = WebDavRequest::to("PROPFIND", m_address.folder(), m_address);
  request.headers.emplaceBack("Depth", "1");
  request.headers.emplaceBack("Content-Type", "application/xml; charset=utf-8");
  request.body = kPropfind;
  // The listing is bounded like everything read from a server.
  exchange(request, kMaxListingBytes + 1, &WebDavFolderCopy::listed);
}

// Every request runs under the same deadline and bound as a hand-in's.
void WebDavFolderCopy::exchange(const WebDavRequest &request, qint64 keepBytes,
                                void (WebDavFolderCopy::*then)(const WebDavExchange::Outcome &)) {
  m_exchange = std::make_unique<WebDavExchange>(request, kTimeout, keepBytes, nullptr);
  connect(m_exchange.get(), &WebDavExchange::finished, this, [this, then](const WebDavExchange::Outcome &outcome) {
    // The exchange is done with once its end is read; not inside its own
    // signal.
    m_exchange.release()->deleteLater();
    (this->*then)(outcome);
  });
}

void WebDavFolderCopy::fail(const QString &problem) {
  m_problem = u"Папката на сървъра %1 не може да се прочете: %2."_s.arg(m_address.shown(), problem);
  emit finished();
}

QString WebDavFolderCopy::reasonOf(const WebDavExchange::Outcome &outcome) {
  return WebDavAnswer::of(outcome.status, outcome.error, outcome.timedOut, int(kTimeout.count() / 1000)).reason;
}

void WebDavFolderCopy::listed(const WebDavExchange::Outcome &outcome) {
  const int status = outcome.status;
  if (status == 401 || status == 403)
    return fail(
        u"няма право да се чете (отговор %1): проверете потребителя и паролата в адреса или в ~/.netrc"_s.arg(status));
  if (status == 404) return fail(u"папката липсва (отговор 404): проверете адреса"_s);
  // A cloud's upload-only share link takes hand-ins and shows nothing.
  if (status == 405)
    return fail(
        u"този адрес само приема предадени резултати (връзка за качване, отговор 405): отворете адреса "
        "на собствения си профил, …/remote.php/dav/files/ПОТРЕБИТЕЛ/…, с парола за приложение"_s);
  if (status != 207)
    return fail(status >= 200 && status < 300 ? u"сървърът не е WebDAV (отговор %1)"_s.arg(status) : reasonOf(outcome));
  if (outcome.cut || outcome.error != QNetworkReply::NoError || !readListing(outcome.body))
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
    // A listing has no use for a DTD, and its entities could make a few
    // megabytes into gigabytes.
    if (reader.isDTD()) return false;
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
  m_fetching = m_names.takeFirst();
  // A file past a result's largest size is kept one byte past it, so that
  // the reader sets it apart as too large.
  exchange(WebDavRequest::to("GET", m_address.fileUrl(m_fetching), m_address), ResultFileReader::kMaxBytes + 1,
           &WebDavFolderCopy::fetched);
}

void WebDavFolderCopy::fetched(const WebDavExchange::Outcome &outcome) {
  const QString where = m_address.fileUrl(m_fetching).toDisplayString();
  // A download cut after its 200 is no damaged result: it is named, and
  // the read counts as incomplete. An answer other than 200 is never kept,
  // however long it is; a result past its bound is kept one byte past it.
  if (outcome.status != 200) {
    m_incomplete = true;
    m_setApart << SetApartFile{
        where, u"не може да се изтегли: %1"_s.arg(outcome.status == 0 ? reasonOf(outcome)
                                                                      : u"отговор %1"_s.arg(outcome.status))};
  } else if (!outcome.cut && outcome.error != QNetworkReply::NoError) {
    m_incomplete = true;
    m_setApart << SetApartFile{where, u"изтеглянето прекъсна: %1"_s.arg(reasonOf(outcome))};
  } else {
    QFile file(m_copy.filePath(m_fetching));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(outcome.body) != outcome.body.size())
      m_setApart << SetApartFile{where, u"не може да се копира на този компютър"_s};
  }
  emit progress(++m_done, m_total);
  fetchNext();
}

QString WebDavFolderCopy::addressOf(const QString &copied) const {
  return m_address.fileUrl(QFileInfo(copied).fileName()).toDisplayString();
}
