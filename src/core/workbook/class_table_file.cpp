// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbook/class_table_file.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "core/export/class_table.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A text a spreadsheet would take for a formula is kept as text.
QString csvField(const ClassCell &cell) {
  QString field = cell.shown();
  // A text cell that starts with =, +, - or @ gets a leading apostrophe, so "=1+1" is written as
  // "'=1+1"; Number, Percent and DateTime cells are never prefixed.
  if (cell.kind == ClassCell::Kind::Text && !field.isEmpty() && QStringView(u"=+-@").contains(field.front()))
    field.prepend(u'\'');
  static const QRegularExpression needsQuotes(u"[;\"\\r\\n]|^\\s|\\s$"_s);
  // A field is quoted when it holds a semicolon, quote or line break, or starts or ends with
  // whitespace; inner quotes are doubled, so a;"b becomes "a;""b".
  if (field.contains(needsQuotes)) field = u'"' + field.replace(u'"', u"\"\""_s) + u'"';
  return field;
}

QString csvLine(const QList<ClassCell> &cells) {
  QStringList fields;
  for (const ClassCell &cell : cells) fields << csvField(cell);
  // Every line, the heading line included, ends in CR LF.
  return fields.join(u';') + u"\r\n"_s;
}

}  // namespace

QByteArray ClassTableFile::csv(const CellTable &table) {
  QList<ClassCell> headings;
  for (const QString &heading : table.headings) headings << ClassCell{ClassCell::Kind::Text, heading};
  QString text = csvLine(headings);
  for (const QList<ClassCell> &row : table.rows) text += csvLine(row);
  // The byte order mark comes first, so csv() never returns empty bytes.
  return "\xEF\xBB\xBF" + text.toUtf8();
}

WriteOutcome ClassTableFile::save(const ClassTable &table, const QString &path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  const QByteArray bytes = suffix == u"csv"    ? csv(CellTable{table.headings, table.rows})
                           : suffix == u"xlsx" ? xlsx(table)
                                               : ods(table);
  // Only xlsx() and ods() can give empty bytes, since csv() always starts with the byte order
  // mark.
  if (bytes.isEmpty()) return WriteOutcome{{}, u"таблицата не можа да се състави"_s};
  return AtomicFileWriter::replace(path, bytes);
}

WriteOutcome ClassTableFile::saveGradeList(const CellTable &grades, const QString &path) {
  return AtomicFileWriter::replace(path, csv(grades));
}

QString ClassTableFile::proposedName(const QString &title, const QString &suffix) {
  static const QRegularExpression forbidden(u"[/\\\\:*?\"<>|\\x00-\\x1f]+"_s);
  QString name = u"Резултати – "_s + title;
  // Each run of forbidden characters becomes one dash, and whitespace is trimmed and collapsed.
  // The name is cut to 120 characters before the suffix is added.
  return name.replace(forbidden, u"-"_s).simplified().left(120) + u'.' + suffix;
}
