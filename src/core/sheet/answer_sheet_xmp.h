// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/sheet/answer_sheet.h"

// The XMP packet of a result's PDF. Besides what every PDF reader shows
// (title, author, description, keywords), it holds the whole answer sheet
// in Zorva's own namespace, so that a class's results can be collected
// from their files alone.
class AnswerSheetXmp {
 public:
  static QByteArray write(const AnswerSheet &sheet);
  // The answer sheet in `xmp`, or nothing with `whyNot` set (in Bulgarian)
  // when the packet holds none or a damaged one. A packet past
  // kMaxXmpBytes is not read.
  static std::optional<AnswerSheet> read(const QByteArray &xmp, QString *whyNot);

  static constexpr qsizetype kMaxXmpBytes = 2 * 1024 * 1024;
  // The namespace of the answer sheet; its last number is the sheet's
  // version, raised when a reader of the old one could not read it.
  static const char *const kNamespace;
};
