// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/documents/word_styles.h"

#include "core/readers/office/package/xml_walker.h"

// Each w:style start begins a new style, its id taken from w:styleId; the elements up to its end
// set its fields, and its end stores it unless the id is empty. Elements before the first style
// are passed over, and a later style with the same id replaces an earlier one.
TextStyles WordStyles::read(const QByteArray &stylesXml) {
  TextStyles styles;
  XmlWalker walker(stylesXml);
  QString id;
  TextStyles::Style style;
  bool inStyle = false;
  while (walker.next()) {
    if (walker.isStart(u"style")) {
      id = walker.attribute(u"styleId").toString();
      style = {};
      inStyle = true;
    } else if (!inStyle) {
      continue;
    } else if (walker.isStart(u"name") && TextStyles::isHeadingName(walker.attribute(u"val"))) {
      style.heading = 1;
    } else if (walker.isStart(u"basedOn")) {
      style.parent = walker.attribute(u"val").toString();
    } else if (walker.isStart(u"outlineLvl")) {
      style.heading = isOutlineLevel(walker.attribute(u"val")) ? 1 : 0;
    } else if (walker.isStart(u"b")) {
      style.bold = isOn(walker.attribute(u"val")) ? 1 : 0;
    } else if (walker.isStart(u"vanish")) {
      style.hidden = isOn(walker.attribute(u"val")) ? 1 : 0;
    } else if (walker.isEnd(u"style")) {
      if (!id.isEmpty()) styles.add(id, style);
      inStyle = false;
    }
  }
  // A damaged part yields no styles at all, not the ones read before the damage.
  return walker.failed() ? TextStyles() : styles;
}

// Only "0", "false" and "off" turn a switch off; "1", "on" or any other value leaves it on.
bool WordStyles::isOn(QStringView value) {
  return value.isEmpty() || !(value == u"0" || value == u"false" || value == u"off");
}

bool WordStyles::isOutlineLevel(QStringView value) {
  bool ok = false;
  const int level = value.toInt(&ok);
  return ok && level >= 0 && level < 9;
}
