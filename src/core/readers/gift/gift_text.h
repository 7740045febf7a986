// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Where `token`, which is not empty, first stands in `text` from `from` on,
// not preceded by the GIFT escape character '\', or -1.
qsizetype findUnescaped(QStringView text, QStringView token, qsizetype from = 0);

// GIFT text with its escapes resolved: \~ \= \# \{ \} \: and \\ stand for
// the character after the backslash, \n for a line break. Any other
// backslash is kept as written.
QString unescapeGift(QStringView text);

// The plain text of HTML: tags removed (<br> and the end of a paragraph,
// block, list item or table row break the line, and the start of one
// begins a new line), blanks collapsed as a browser does, and HTML's
// entities decoded: every named one (&mdash; &bdquo; &nbsp;…), &apos;,
// &#NNN; and &#xHH;. An entity it does not know stays as written. With `keepLineBreaks`, as in
// Moodle's own format, a line break of the text breaks the line too,
// unless a tag just broke it.
QString plainTextFromHtml(const QString &html, bool keepLineBreaks);

// How a GIFT text is shown, by the format marker before it: as written
// ([plain], [markdown]); as HTML whose line breaks are kept (Moodle's own
// format, [moodle] or no marker); or as HTML proper ([html]), where a line
// break is a blank.
enum class GiftFormat { Plain, Moodle, Html };

// `text`, escapes already resolved, as the learner sees it in `format`.
QString shownGiftText(const QString &text, GiftFormat format);
