// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/web_dav_answer.h"

#include <QDateTime>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using Outcome = WebDavAnswer::Outcome;

// Why no HTTP answer came, in a learner's words.
QString networkReason(QNetworkReply::NetworkError error) {
  // Several Qt errors share one message each; any error not listed, NoError among them, falls to
  // the general one.
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
      return u"сървърът не приема връзки (може би е спрян)"_s;
    case QNetworkReply::HostNotFoundError:
      return u"сървърът не е намерен: проверете адреса и връзката с интернет"_s;
    case QNetworkReply::SslHandshakeFailedError:
      return u"защитената връзка със сървъра (TLS) не може да се провери: сертификатът му не е доверен или е "
             "изтекъл"_s;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return u"посредникът (proxy) на мрежата не пропуска връзката"_s;
    case QNetworkReply::RemoteHostClosedError:
      return u"сървърът прекъсна връзката"_s;
    case QNetworkReply::ProtocolFailure:
      return u"сървърът върна неразбираем отговор"_s;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
      return u"няма връзка с мрежата"_s;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
      return u"сървърът препраща към друг адрес: проверете адреса"_s;
    default:
      return u"връзката със сървъра не успя"_s;
  }
}

}  // namespace

WebDavAnswer WebDavAnswer::of(int status, QNetworkReply::NetworkError error, bool timedOut, int timeoutSeconds,
                              bool seenFree, const QByteArray &retryAfter) {
  // The timeout is checked before the error, so a reply the program gave up on is reported by its
  // wait, whatever error it ended with.
  if (timedOut) return {Outcome::NotReached, 0, u"сървърът не отговори за %1 секунди"_s.arg(timeoutSeconds)};
  // An answer that broke off, or that no one can read, proves nothing,
  // whatever its status line said.
  if (status == 0 || error != QNetworkReply::NoError) return {Outcome::NotReached, 0, networkReason(error)};
  // A 204 without `seenFree` falls to the switch below and becomes NameTaken, since the server may
  // have overwritten a file of that name.
  if (status == 201 || (status == 204 && seenFree)) return {Outcome::Delivered, status, {}};
  // Every reason below ends with the status in parentheses.
  const QString code = u" (отговор %1)"_s.arg(status);
  switch (status) {
    case 204:
      return {Outcome::NameTaken, status, u"сървърът записа резултата върху файл със същото име"_s + code};
    case 412:
      return {Outcome::NameTaken, status, u"файл с това име вече има"_s + code};
    case 401:
      return {Outcome::NoRight, status,
              u"паролата не е приета"_s + code + u": проверете потребителя и паролата в адреса"_s};
    case 403:
      return {Outcome::NoRight, status, u"няма право да се пише в папката на сървъра"_s + code};
    case 404:
    case 409:
      return {Outcome::FolderMissing, status, u"папката на сървъра липсва"_s + code + u": проверете адреса"_s};
    case 413:
    case 507:
      return {Outcome::NoRoom, status, u"на сървъра няма място за резултата"_s + code};
    case 429:
    case 503:
      // Busy is the only outcome that carries the server's Retry-After; every other answer leaves
      // retryAfterSeconds at 0.
      return {Outcome::Busy, status, u"сървърът е зает"_s + code, secondsOf(retryAfter)};
    default:
      break;
  }
  // A captive portal's page, or a server that took the bytes without
  // saying it keeps them, is no delivery.
  if (status >= 200 && status < 300)
    return {Outcome::NotReached, status,
            u"сървърът не потвърди, че пази резултата"_s + code + u": може би мрежата иска вход през браузър"_s};
  // Statuses that reach these checks: other 2xx such as 200, any 3xx, 5xx other than 503 and 507,
  // and the remaining 4xx last.
  if (status >= 300 && status < 400)
    return {Outcome::NotReached, status, u"сървърът препраща към друг адрес"_s + code + u": проверете адреса"_s};
  if (status >= 500) return {Outcome::NotReached, status, u"сървърът има грешка"_s + code};
  return {Outcome::NotReached, status, u"сървърът не прие резултата"_s + code};
}

int WebDavAnswer::secondsOf(const QByteArray &retryAfter) {
  constexpr int kDay = 24 * 60 * 60;
  bool isNumber = false;
  // A number is clamped to between 0 and a day: "120" gives 120, "-5" gives 0 and "100000" gives
  // 86400.
  const int seconds = retryAfter.trimmed().toInt(&isNumber);
  if (isNumber) return std::clamp(seconds, 0, kDay);
  // Otherwise it is read as an RFC 2822 date and counted from now, so a date already past gives 0.
  // An empty header is neither a number nor a date, and also gives 0.
  const QDateTime at = QDateTime::fromString(QString::fromLatin1(retryAfter.trimmed()), Qt::RFC2822Date);
  return at.isValid() ? int(std::clamp<qint64>(QDateTime::currentDateTimeUtc().secsTo(at), 0, kDay)) : 0;
}
