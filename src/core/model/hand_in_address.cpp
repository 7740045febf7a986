// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/hand_in_address.h"

using namespace Qt::Literals::StringLiterals;

bool HandInAddress::isAddress(const QString &place) {
  const QString trimmed = place.trimmed();
  return trimmed.startsWith(u"http://"_s, Qt::CaseInsensitive) ||
         trimmed.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

// A folder's name typed with spaces or Cyrillic letters is taken as a
// browser takes it; what cannot be an address at all is refused.
HandInAddress::HandInAddress(const QString &place) : m_url(place.trimmed(), QUrl::TolerantMode) {
  if (!isAddress(place) || !m_url.isValid())
    m_problem = u"адресът не е правилен: проверете го, например „https://облак.училище.bg/public.php/webdav/“"_s;
  else if (m_url.host().isEmpty())
    m_problem = u"в адреса липсва сървърът"_s;
  else if (m_url.hasQuery() || m_url.hasFragment())
    m_problem = u"адресът на папка не съдържа „?“ или „#“: напишете адреса на папката в облака (WebDAV)"_s;
  m_url.setScheme(m_url.scheme().toLower());
}

QUrl HandInAddress::folder() const {
  // Paths go through fully decoded: a folder named "100%" stays one.
  QUrl folder = m_url.adjusted(QUrl::RemoveUserInfo);
  const QString path = folder.path(QUrl::FullyDecoded);
  if (!path.endsWith(u'/')) folder.setPath(path + u'/', QUrl::DecodedMode);
  return folder;
}

QUrl HandInAddress::fileUrl(const QString &name) const {
  QUrl file = folder();
  file.setPath(file.path(QUrl::FullyDecoded) + name, QUrl::DecodedMode);
  return file;
}

QString HandInAddress::shown() const { return m_url.toDisplayString(QUrl::RemovePassword); }

QString HandInAddress::server() const {
  return m_url.port() == -1 ? m_url.host() : u"%1:%2"_s.arg(m_url.host()).arg(m_url.port());
}

bool HandInAddress::sendsPasswordInClear() const {
  if (m_url.scheme() != u"http"_s || m_url.password().isEmpty()) return false;
  // This computer itself: the password never leaves it.
  const QString host = m_url.host();
  return host != u"localhost"_s && !host.startsWith(u"127."_s) && host != u"::1"_s;
}
