// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QNetworkRequest>

class HandInAddress;

// A request to a WebDAV folder's server as every one of ours is made: the
// credentials of the address (or, without them, of ~/.netrc) in its own
// header, sent to that server alone, as no redirect is followed; no
// cookie kept and no cached answer taken.
namespace WebDavRequest {

QNetworkRequest to(const QUrl &url, const HandInAddress &address);

}  // namespace WebDavRequest
