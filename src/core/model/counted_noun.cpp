// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/counted_noun.h"

using namespace Qt::Literals::StringLiterals;

QString counted(qsizetype count, const QString &one, const QString &many) {
  // Bulgarian agrees the noun with the last word of the numeral: "двадесет
  // и един израз", but "единадесет израза".
  const bool singular = count % 10 == 1 && count % 100 != 11;
  return u"%1 %2"_s.arg(QString::number(count), singular ? one : many);
}
