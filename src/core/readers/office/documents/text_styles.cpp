// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/documents/text_styles.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// How many styles up a chain of parents is followed: the programs' own go
// a few deep, and a chain that loops ends here.
constexpr int kMaxChain = 16;

}  // namespace

bool TextStyles::isHeadingName(QStringView name) {
  const QString folded = name.toString().replace(u"_20_"_s, u" "_s).toCaseFolded();
  return folded == u"title"_s || folded == u"heading"_s || folded.startsWith(u"heading "_s);
}

int TextStyles::nearest(const QString &name, int Style::*value) const {
  QString current = name;
  for (int step = 0; step < kMaxChain && !current.isEmpty(); ++step) {
    const auto style = m_styles.constFind(current);
    if (style == m_styles.cend()) return value == &Style::heading && isHeadingName(current) ? 1 : -1;
    if ((*style).*value != -1) return (*style).*value;
    current = style->parent;
  }
  return -1;
}

bool TextStyles::isHeading(const QString &name) const { return nearest(name, &Style::heading) == 1; }
bool TextStyles::isBold(const QString &name, bool otherwise) const {
  const int bold = nearest(name, &Style::bold);
  return bold == -1 ? otherwise : bold == 1;
}

bool TextStyles::isHidden(const QString &name, bool otherwise) const {
  const int hidden = nearest(name, &Style::hidden);
  return hidden == -1 ? otherwise : hidden == 1;
}
