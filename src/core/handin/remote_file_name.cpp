// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/remote_file_name.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace RemoteFileName {

namespace {

// Matches "stem (n).ext" with one to three digits and an extension holding no further dot: "a
// (12).pdf" gives "a", "12" and ".pdf". A name with no extension, or with four digits, does not
// match.
const QRegularExpression kNumbered(u"^(.*) \\((\\d{1,3})\\)(\\.[^.]*)$"_s);

}  // namespace

QString tagOf(const QString &run, const QDateTime &gradedAt) {
  return QString(run).remove(u'-').left(8) + u'-' + gradedAt.toString(u"HHmmsszzz"_s);
}

// A name that does not match counts as the first, number 1.
int number(const QString &name) {
  const QRegularExpressionMatch match = kNumbered.match(name);
  return match.hasMatch() ? match.captured(2).toInt() : 1;
}

QString next(const QString &name) {
  const QRegularExpressionMatch match = kNumbered.match(name);
  if (match.hasMatch())
    return u"%1 (%2)%3"_s.arg(match.captured(1)).arg(match.captured(2).toInt() + 1).arg(match.captured(3));
  // With no numbered form, " (2)" goes before the last dot: "report.pdf" becomes "report (2).pdf".
  // A name without a dot, or whose only dot is its first character, gets " (2)" at the end.
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot > 0 ? name.left(dot) + u" (2)"_s + name.mid(dot) : name + u" (2)"_s;
}

}  // namespace RemoteFileName
