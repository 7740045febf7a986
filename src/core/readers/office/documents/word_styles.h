// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringView>

#include "core/readers/office/documents/text_styles.h"

// The styles of a Word document (word/styles.xml) by their ids: a style is
// a heading by its built-in English name, whatever the language of the
// program that wrote it, or by an outline level, and bold or hidden by its
// run properties.
class WordStyles {
 public:
  // The styles of `stylesXml`; none when it is damaged.
  static TextStyles read(const QByteArray &stylesXml);

  // Whether a switch such as w:b or w:vanish, of value `value`, is on: it
  // is when it stands without a value.
  static bool isOn(QStringView value);
  // Whether an outline level of value `value` is a heading's: 0 to 8; 9 is
  // the body text's.
  static bool isOutlineLevel(QStringView value);
};
