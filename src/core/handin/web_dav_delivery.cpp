// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/web_dav_delivery.h"

#include <QUrl>

#include "core/handin/remote_file_name.h"
#include "core/handin/web_dav_request.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A slow line still moves this much a second; a PUT's deadline grows with
// its bytes at this rate.
constexpr qint64 kSlowestBytesPerSecond = 16 * 1024;

}  // namespace

WebDavDelivery::WebDavDelivery(const HandInAddress &address, const QString &name, const QByteArray &bytes,
                               const HandInSender &sender, std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent),
      m_address(address),
      m_name(name),
      m_bytes(bytes),
      m_nickname(sender.nickname),
      m_authorities(QSslCertificate::fromData(sender.authority, QSsl::Pem)),
      m_timeout(timeout) {
  look();
}

// The exchange before goes once its signal has been handled: its
// outcome is a reference into it. A connection it kept open serves the
// next request: the look at a name and the result's PUT go on one.
void WebDavDelivery::exchange(const WebDavRequest &request, std::chrono::milliseconds deadline, qint64 keepBytes,
                              const std::function<void(const WebDavExchange::Outcome &)> &then) {
  if (m_exchange) m_exchange->deleteLater();
  m_exchange = new WebDavExchange(request, deadline, keepBytes, this, std::move(m_connection));
  connect(m_exchange, &WebDavExchange::finished, this, [this, then](const WebDavExchange::Outcome &outcome) {
    m_connection = m_exchange->takeConnection();
    then(outcome);
  });
}

WebDavRequest WebDavDelivery::request(const QByteArray &method) const {
  WebDavRequest request = WebDavRequest::to(method, m_address.fileUrl(m_name), m_address);
  request.authorities = m_authorities;
  return request;
}

void WebDavDelivery::look() {
  WebDavRequest head = request("HEAD");
  head.keepOpen = true;
  exchange(head, m_timeout, 0, [this](const WebDavExchange::Outcome &outcome) { looked(outcome); });
}

// 404: free. 200: taken, maybe by this result. A refusal of the password
// or of the right ends the try; a server that will not be looked at is
// sent the result with its condition alone.
void WebDavDelivery::looked(const WebDavExchange::Outcome &outcome) {
  if (outcome.status == 404) return put(true);
  // A page where a file should be is a captive portal's, not a result.
  if (outcome.status == 200 && outcome.contentType.startsWith("text/html")) return finish(answerOf(outcome, false));
  if (outcome.status == 200) return compare();
  const WebDavAnswer answer = answerOf(outcome, false);
  const bool ends = outcome.status == 0 || outcome.error != QNetworkReply::NoError ||
                    answer.outcome == WebDavAnswer::Outcome::NoRight || answer.outcome == WebDavAnswer::Outcome::Busy ||
                    (outcome.status >= 300 && outcome.status < 400);
  if (ends) return finish(answer);
  put(false);
}

std::chrono::milliseconds WebDavDelivery::putDeadline() const {
  return m_timeout + std::chrono::seconds(m_bytes.size() / kSlowestBytesPerSecond);
}

void WebDavDelivery::put(bool seenFree) {
  WebDavRequest put = request("PUT");
  put.headers.emplaceBack("Content-Type", "application/pdf");
  put.headers.emplaceBack("If-None-Match", "*");
  if (!m_nickname.isEmpty()) put.headers.emplaceBack("X-NC-Nickname", QUrl::toPercentEncoding(m_nickname.left(100)));
  put.body = m_bytes;
  exchange(put, putDeadline(), 0, [this, seenFree](const WebDavExchange::Outcome &outcome) {
    const WebDavAnswer answer = answerOf(outcome, seenFree);
    if (answer.outcome == WebDavAnswer::Outcome::NameTaken) return nextName();
    finish(answer);
  });
}

// A file of the name is there: this result, left by a try whose answer
// was lost, when its bytes are these.
void WebDavDelivery::compare() {
  exchange(request("GET"), putDeadline(), m_bytes.size() + 1, [this](const WebDavExchange::Outcome &outcome) {
    if (outcome.status == 200 && !outcome.cut && outcome.body == m_bytes)
      return finish({WebDavAnswer::Outcome::Delivered, outcome.status, {}});
    if (outcome.status == 200) return nextName();
    finish(answerOf(outcome, false));
  });
}

// A few names a try: a server that takes every name for another's waits
// for the next try, not a thousand uploads in a row.
void WebDavDelivery::nextName() {
  if (m_names >= kMaxNamesPerTry || RemoteFileName::number(m_name) >= RemoteFileName::kMaxNumber)
    return finish({WebDavAnswer::Outcome::NameTaken, 412,
                   u"имената „%1“ и следващите са заети на сървъра; следващият опит ще продължи"_s.arg(m_name)});
  ++m_names;
  m_name = RemoteFileName::next(m_name);
  emit renamed(m_name);
  look();
}

WebDavAnswer WebDavDelivery::answerOf(const WebDavExchange::Outcome &outcome, bool seenFree) const {
  return WebDavAnswer::of(outcome.status, outcome.error, outcome.timedOut,
                          int(std::chrono::duration_cast<std::chrono::seconds>(m_timeout).count()), seenFree,
                          outcome.retryAfter);
}

void WebDavDelivery::finish(const WebDavAnswer &answer) {
  if (m_exchange) m_exchange->deleteLater();
  m_exchange = nullptr;
  // Inside the signal of the socket that ended the try: it goes once the
  // signal is done.
  if (m_connection) m_connection.release()->deleteLater();
  emit finished(answer, m_name);
}
