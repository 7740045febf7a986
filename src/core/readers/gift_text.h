#pragma once

#include <QString>
#include <QStringView>

// Where `token` first stands in `text` from `from` on, not preceded by the
// GIFT escape character '\', or -1.
qsizetype findUnescaped(QStringView text, QStringView token, qsizetype from = 0);

// GIFT text with its escapes resolved: \~ \= \# \{ \} \: and \\ stand for
// the character after the backslash, \n for a line break. Any other
// backslash is kept as written.
QString unescapeGift(QStringView text);

// The plain text of HTML: tags removed (<br> and the end of a paragraph,
// block, list item or table row break the line), blanks collapsed as a
// browser does, and the entities &amp; &lt; &gt; &quot; &apos; &#39;
// &nbsp; &#NNN; and &#xHH; decoded. An entity it does not know stays as
// written.
QString plainTextFromHtml(const QString &html);
