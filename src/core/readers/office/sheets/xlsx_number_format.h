// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

// An Excel number format, as a workbook keeps it (in Excel's English
// notation), shown as Excel shows it on a Bulgarian system: a decimal
// comma, a non-breaking space between thousands, Bulgarian names of months
// and days, day.month.year for the system's short date. It shows General,
// fixed decimals, thousands groups and thousands scaling, percentages,
// dates and times of either date system (with the 1900 system's leap day
// that never was), elapsed hours, literal text and a currency or locale
// prefix such as [$-402], in up to four sections (positive; negative;
// zero; text). What it cannot show as Excel would (a condition, a
// fraction, an exponent, another calendar) it leaves to General.
class XlsxNumberFormat {
 public:
  // A code longer than any Excel accepts is not read: it is shown as
  // General.
  static constexpr qsizetype kMaxCodeLength = 255;

  explicit XlsxNumberFormat(const QString &code = {});
  // The format of a built-in id, as the system shows it: the code Excel
  // uses for it, or General for an id without one.
  static XlsxNumberFormat builtIn(int id);

  // Whether the format is General, or one this class cannot show.
  bool isGeneral() const { return m_sections.isEmpty(); }
  bool isShowable() const { return m_showable; }
  const QString &code() const { return m_code; }

  // The text `value` shows, the workbook counting dates from 1904 when
  // `date1904`; nothing when this format cannot show it (a date before the
  // first day or past 9999), and the cell then shows General.
  std::optional<QString> shown(double value, bool date1904) const;
  // Excel's General: up to 15 significant digits, a decimal comma.
  static QString general(double value);

 private:
  enum class Kind {
    Literal,
    Digit,
    Point,
    Comma,
    Percent,
    Text,
    General,
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
    SubSecond,
    AmPm,
    ElapsedHours,
    ElapsedMinutes,
    ElapsedSeconds
  };
  struct Token {
    Kind kind;
    QString text;   // a literal's text; a digit's placeholder (0, # or ?)
    int count = 1;  // how many letters a date or time part has
  };
  struct Section {
    QList<Token> tokens;
    bool isDate = false;
  };
  class Parser;

  std::optional<QString> shownInSection(const Section &section, double value, bool date1904) const;
  static std::optional<QString> shownAsNumber(const Section &section, double value);
  static std::optional<QString> shownAsDate(const Section &section, double value, bool date1904);
  static QString fractionOf(const QList<Token> &tokens, qsizetype point, const QString &fraction);

  QString m_code;
  QList<Section> m_sections;
  bool m_showable = true;
};
