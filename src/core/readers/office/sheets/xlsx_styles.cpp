// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/sheets/xlsx_styles.h"

#include "core/readers/office/package/xml_walker.h"

namespace {

// A numFmtId that is missing or not a whole number reads as id 0, which builtIn gives as the
// Office Open XML standard's General.
int idOf(QStringView value) {
  bool ok = false;
  const int id = value.toInt(&ok);
  return ok ? id : 0;
}

}  // namespace

// The workbook's own codes stand in numFmts; a differential format (dxf)
// holds one too, which no cell names by its id.
std::optional<XlsxStyles> XlsxStyles::read(const QByteArray &stylesXml) {
  XlsxStyles styles;
  XmlWalker walker(stylesXml);
  QHash<int, QString> codes;
  // cellStyleXfs also holds xf elements. Counting only those inside cellXfs keeps each place in
  // m_formatIds equal to the index a cell's s attribute names.
  bool inCodes = false, inCellStyles = false;
  while (walker.next()) {
    if (walker.isStart(u"numFmts") || walker.isEnd(u"numFmts"))
      inCodes = walker.isStart();
    else if (walker.isStart(u"cellXfs") || walker.isEnd(u"cellXfs"))
      inCellStyles = walker.isStart();
    else if (inCodes && walker.isStart(u"numFmt"))
      codes.insert(idOf(walker.attribute(u"numFmtId")), walker.attribute(u"formatCode").toString());
    else if (inCellStyles && walker.isStart(u"xf"))
      styles.m_formatIds.append(idOf(walker.attribute(u"numFmtId")));
  }
  // A faulty styles part gives nothing, not the styles read before the fault.
  if (walker.failed()) return std::nullopt;
  // Each distinct id is parsed once: three styles with id 14 make one format. A workbook code with
  // an id wins over the built-in format of the same id.
  for (int id : std::as_const(styles.m_formatIds)) {
    if (!styles.m_formats.contains(id))
      styles.m_formats.insert(id,
                              codes.contains(id) ? XlsxNumberFormat(codes.value(id)) : XlsxNumberFormat::builtIn(id));
  }
  return styles;
}

const XlsxNumberFormat &XlsxStyles::formatOf(QStringView index) const {
  // Lookups that miss return this static General, so the reference stays valid after the call.
  static const XlsxNumberFormat general;
  bool ok = false;
  const qsizetype place = index.toLongLong(&ok);
  // A cell without an s attribute fails toLongLong. So does s="3" with two styles, which is out of
  // range. Both get General.
  if (!ok || place < 0 || place >= m_formatIds.size()) return general;
  const auto format = m_formats.constFind(m_formatIds.at(place));
  return format == m_formats.cend() ? general : *format;
}
