// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// The styles of a word processor's document as far as telling its title
// from its text: which paragraph styles are headings or the title, and
// which styles make text bold or hide it. A style takes what it does not
// set from the style it is based on.
class TextStyles {
 public:
  struct Style {
    QString parent;
    // 1 or 0 when the style sets it, -1 when it leaves it to its parent.
    int heading = -1;
    int bold = -1;
    int hidden = -1;
  };

  void add(const QString &name, const Style &style) { m_styles.insert(name, style); }

  bool isHeading(const QString &name) const;
  // Whether text of the style `name` is bold (hidden); `otherwise` when
  // neither it nor its parents say.
  bool isBold(const QString &name, bool otherwise = false) const;
  bool isHidden(const QString &name, bool otherwise = false) const;

  // Whether a style of this name is the title or a heading, by the name the
  // program gives its own, in English whatever its language: "Title",
  // "heading 1" (Word), "Heading_20_1" (Writer).
  static bool isHeadingName(QStringView name);

 private:
  // What the nearest style in the chain of `name` sets, -1 if none does. A
  // style not listed is a heading by its name alone.
  int nearest(const QString &name, int Style::*value) const;

  QHash<QString, Style> m_styles;
};
