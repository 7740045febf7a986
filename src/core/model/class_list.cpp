// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/model/class_list.h"

#include <algorithm>

bool ClassList::hasNumbers() const {
  return std::any_of(members.cbegin(), members.cend(), [](const ClassMember &member) { return member.number > 0; });
}

bool ClassList::hasIds() const {
  return std::any_of(members.cbegin(), members.cend(), [](const ClassMember &member) { return !member.id.isEmpty(); });
}

const ClassMember *ClassList::memberNamed(const QString &name) const {
  const QString key = keyOf(name);
  const auto found = std::find_if(members.cbegin(), members.cend(),
                                  [&key](const ClassMember &member) { return keyOf(member.name) == key; });
  return found == members.cend() ? nullptr : &*found;
}

QString ClassList::keyOf(const QString &name) {
  // A name typed with a letter and its accent apart ("и" and a breve) is
  // the name typed with the one letter ("й").
  return name.normalized(QString::NormalizationForm_C).simplified().toCaseFolded();
}
