// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/office/sheets/xlsx_number_format.h"

#include <QDate>
#include <QLocale>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QLocale &bulgarian() {
  static const QLocale locale(QLocale::Bulgarian, QLocale::Bulgaria);
  return locale;
}

constexpr QChar kDecimalPoint = u',';
constexpr QChar kGroupSeparator = QChar(0x00a0);
// The day of 31.12.9999, the last a date shows, in the 1900 and the 1904
// date system: the 1904 system counts 1462 days fewer.
constexpr qint64 kLastSerial1900 = 2958465;
constexpr qint64 kLastSerial1904 = 2957003;

// What the system's short and long date and its time look like, as format
// codes.
const QString kShortDate = u"dd.mm.yyyy"_s;
const QString kLongDate = u"d mmmm yyyy \"г.\""_s;
const QString kTime = u"h:mm:ss"_s;

// The codes Excel gives its built-in ids, the system's date where the id
// stands for it; the currencies (5 to 8) and the East Asian dates follow
// the system's currency and calendar, and are shown as General.
QString builtInCode(int id) {
  switch (id) {
    case 1:
      return u"0"_s;
    case 2:
      return u"0.00"_s;
    case 3:
      return u"#,##0"_s;
    case 4:
      return u"#,##0.00"_s;
    case 9:
      return u"0%"_s;
    case 10:
      return u"0.00%"_s;
    case 11:
      return u"0.00E+00"_s;
    case 12:
      return u"# ?/?"_s;
    case 13:
      return u"# ?\?/?\?"_s;
    case 14:
      return kShortDate;
    case 15:
      return u"d-mmm-yy"_s;
    case 16:
      return u"d-mmm"_s;
    case 17:
      return u"mmm-yy"_s;
    case 18:
      return u"h:mm AM/PM"_s;
    case 19:
      return u"h:mm:ss AM/PM"_s;
    case 20:
      return u"h:mm"_s;
    case 21:
      return u"h:mm:ss"_s;
    case 22:
      return kShortDate + u" h:mm"_s;
    case 37:
      return u"#,##0 ;(#,##0)"_s;
    case 38:
      return u"#,##0 ;[Red](#,##0)"_s;
    case 39:
      return u"#,##0.00;(#,##0.00)"_s;
    case 40:
      return u"#,##0.00;[Red](#,##0.00)"_s;
    case 45:
      return u"mm:ss"_s;
    case 46:
      return u"[h]:mm:ss"_s;
    case 47:
      return u"mm:ss.0"_s;
    case 48:
      return u"##0.0E+0"_s;
    case 49:
      return u"@"_s;
    default:
      return {};
  }
}

bool isColour(const QString &name) {
  static const QStringList colours = {u"black"_s,   u"blue"_s, u"cyan"_s,  u"green"_s,
                                      u"magenta"_s, u"red"_s,  u"white"_s, u"yellow"_s};
  return colours.contains(name) || name.startsWith(u"color"_s);
}

// The digits of `value` (not negative) rounded half up to `decimals`
// places, as Excel rounds: from its 15 significant digits. The integer's
// digits have no leading zero (none at all for 0).
struct Digits {
  QString integer;
  QString fraction;
};

Digits digitsOf(double value, int decimals) {
  if (value == 0) return {QString(), QString(decimals, u'0')};
  const QString scientific = QString::number(value, 'e', 14);  // d.dddddddddddddde±x
  QString digits = scientific.left(1) + scientific.mid(2, 14);
  qsizetype point = scientific.mid(scientific.indexOf(u'e') + 1).toInt() + 1;
  if (point < 0) {
    digits.prepend(QString(-point, u'0'));
    point = 0;
  }
  const qsizetype needed = point + decimals;
  if (digits.size() <= needed) digits += QString(needed + 1 - digits.size(), u'0');
  const bool roundUp = digits.at(needed) >= u'5';
  digits.truncate(needed);
  for (qsizetype i = needed - 1; roundUp && i >= -1; --i) {
    if (i == -1) {
      digits.prepend(u'1');
      ++point;
    } else if (digits.at(i) == u'9') {
      digits[i] = u'0';
      continue;
    } else {
      digits[i] = QChar(digits.at(i).unicode() + 1);
    }
    break;
  }
  QString integer = digits.left(point);
  while (integer.startsWith(u'0')) integer.remove(0, 1);
  return {integer, digits.mid(point)};
}

QString padded(qint64 number, int count) { return QString::number(number).rightJustified(count, u'0'); }

// A day of either date system: the 1900 system counts 1 for 1.1.1900 and
// keeps the 29th of February 1900 that never was, as Lotus 1-2-3 did; 0
// is the 0th of January. Its weekday follows the days it counts.
struct Day {
  int year;
  int month;
  int day;
  int weekday;  // 1 Monday … 7 Sunday
};

Day dayOf(qint64 serial, bool date1904) {
  if (date1904) {
    const QDate date = QDate(1904, 1, 1).addDays(serial);
    return {date.year(), date.month(), date.day(), date.dayOfWeek()};
  }
  const int weekday = int((serial + 5) % 7) + 1;  // 1.1.1900 counted as a Sunday
  if (serial == 0) return {1900, 1, 0, weekday};
  if (serial == 60) return {1900, 2, 29, weekday};
  const QDate date = QDate(1899, 12, serial < 60 ? 31 : 30).addDays(serial);
  return {date.year(), date.month(), date.day(), weekday};
}

}  // namespace

// Reads a code into sections of tokens; a code it cannot show leaves the
// format General and unshowable.
class XlsxNumberFormat::Parser {
 public:
  explicit Parser(const QString &code) : m_code(code) {}

  bool read(QList<Section> &sections) {
    Section section;
    while (m_pos < m_code.size()) {
      if (m_code.at(m_pos) == u';') {
        ++m_pos;
        sections.append(finished(section));
        section = {};
        if (sections.size() == 4) return false;
      } else if (!readToken(section.tokens)) {
        return false;
      }
    }
    sections.append(finished(section));
    return std::all_of(sections.cbegin(), sections.cend(), isConsistent);
  }

 private:
  bool readToken(QList<Token> &tokens) {
    const QChar c = m_code.at(m_pos);
    const QChar lower = c.toLower();
    if (c == u'"') {
      const qsizetype end = m_code.indexOf(u'"', m_pos + 1);
      if (end < 0) return false;
      tokens.append({Kind::Literal, m_code.mid(m_pos + 1, end - m_pos - 1)});
      m_pos = end + 1;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      // An escaped character; the room of one (shown as a space); a
      // character repeated to fill the cell (left out).
      if (m_pos + 1 == m_code.size()) return false;
      if (c != u'*') tokens.append({Kind::Literal, c == u'_' ? u" "_s : QString(m_code.at(m_pos + 1))});
      m_pos += 2;
    } else if (c == u'[') {
      return readBracket(tokens);
    } else if (c == u'0' || c == u'#' || c == u'?') {
      tokens.append({Kind::Digit, QString(c)});
      ++m_pos;
    } else if (c == u'.') {
      readPoint(tokens);
    } else if (c == u',' || c == u'%' || c == u'@') {
      tokens.append({c == u',' ? Kind::Comma : c == u'%' ? Kind::Percent : Kind::Text, QString(c)});
      ++m_pos;
    } else if (startsWithWord(u"general")) {
      tokens.append({Kind::General, {}});
      m_pos += 7;
    } else if (startsWithWord(u"am/pm") || startsWithWord(u"a/p")) {
      const int length = startsWithWord(u"a/p") ? 3 : 5;
      tokens.append({Kind::AmPm, {}, length});
      m_pos += length;
    } else if (lower == u'y' || lower == u'm' || lower == u'd' || lower == u'h' || lower == u's') {
      tokens.append({dateKindOf(lower), {}, int(runOf(lower))});
    } else if (c == u'/' && !tokens.isEmpty() && tokens.constLast().kind == Kind::Digit) {
      return false;  // a fraction
    } else if (c.isLetter() && c.unicode() < 0x80) {
      return false;  // an exponent, an era, a Buddhist year and the like
    } else {
      tokens.append({Kind::Literal, QString(c)});
      ++m_pos;
    }
    return true;
  }

  // A colour, a currency or locale, elapsed time; a condition is not
  // shown.
  bool readBracket(QList<Token> &tokens) {
    const qsizetype end = m_code.indexOf(u']', m_pos);
    if (end < 0) return false;
    const QString inside = m_code.mid(m_pos + 1, end - m_pos - 1);
    const QString lower = inside.toLower();
    m_pos = end + 1;
    if (inside.startsWith(u'$')) {
      const qsizetype dash = inside.indexOf(u'-');
      const QString symbol = inside.mid(1, dash < 0 ? -1 : dash - 1);
      if (!symbol.isEmpty()) tokens.append({Kind::Literal, symbol});
      return true;
    }
    if (!lower.isEmpty() &&
        (lower.count(u'h') == lower.size() || lower.count(u'm') == lower.size() || lower.count(u's') == lower.size())) {
      const Kind kind = lower.startsWith(u'h')   ? Kind::ElapsedHours
                        : lower.startsWith(u'm') ? Kind::ElapsedMinutes
                                                 : Kind::ElapsedSeconds;
      tokens.append({kind, {}, int(lower.size())});
      return true;
    }
    return isColour(lower);
  }

  // A point after seconds shows their fraction; the first point elsewhere
  // is the decimal point, another one shows itself.
  void readPoint(QList<Token> &tokens) {
    ++m_pos;
    const bool afterSeconds = std::any_of(tokens.cbegin(), tokens.cend(), [](const Token &token) {
      return token.kind == Kind::Second || token.kind == Kind::ElapsedSeconds;
    });
    if (afterSeconds && m_pos < m_code.size() && m_code.at(m_pos) == u'0') {
      tokens.append({Kind::SubSecond, {}, int(runOf(u'0'))});
      return;
    }
    const bool pointBefore =
        std::any_of(tokens.cbegin(), tokens.cend(), [](const Token &token) { return token.kind == Kind::Point; });
    tokens.append({pointBefore ? Kind::Literal : Kind::Point, u"."_s});
  }

  bool startsWithWord(QStringView word) const {
    return QStringView(m_code).mid(m_pos, word.size()).compare(word, Qt::CaseInsensitive) == 0;
  }

  // How many times `letter` stands here, in any case; moves past them.
  qsizetype runOf(QChar letter) {
    const qsizetype start = m_pos;
    while (m_pos < m_code.size() && m_code.at(m_pos).toLower() == letter) ++m_pos;
    return m_pos - start;
  }

  static Kind dateKindOf(QChar letter) {
    switch (letter.unicode()) {
      case u'y':
        return Kind::Year;
      case u'm':
        return Kind::Month;
      case u'd':
        return Kind::Day;
      case u'h':
        return Kind::Hour;
      default:
        return Kind::Second;
    }
  }

  static bool isDateKind(Kind kind) { return kind >= Kind::Year; }

  // Marks a date section, and tells minutes from months: an m after an
  // hour or before a second is a minute. In a date, points and commas
  // show themselves.
  static Section finished(Section section) {
    QList<Token> &tokens = section.tokens;
    section.isDate =
        std::any_of(tokens.cbegin(), tokens.cend(), [](const Token &token) { return isDateKind(token.kind); });
    if (!section.isDate) return section;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
      Token &token = tokens[i];
      if (token.kind == Kind::Point || token.kind == Kind::Comma || token.kind == Kind::Percent)
        token.kind = Kind::Literal;
      if (token.kind != Kind::Month || token.count > 2) continue;
      const Kind before = neighbourKind(tokens, i, -1);
      const Kind after = neighbourKind(tokens, i, 1);
      if (before == Kind::Hour || before == Kind::ElapsedHours || after == Kind::Second ||
          after == Kind::ElapsedSeconds)
        token.kind = Kind::Minute;
    }
    return section;
  }

  // The kind of the nearest date or time part from `index` in `step`'s
  // direction; Literal when there is none.
  static Kind neighbourKind(const QList<Token> &tokens, qsizetype index, int step) {
    for (qsizetype i = index + step; i >= 0 && i < tokens.size(); i += step)
      if (isDateKind(tokens.at(i).kind) && tokens.at(i).kind != Kind::AmPm) return tokens.at(i).kind;
    return Kind::Literal;
  }

  // A date shows no digits of a number, and no more than milliseconds.
  static bool isConsistent(const Section &section) {
    return !section.isDate || std::none_of(section.tokens.cbegin(), section.tokens.cend(), [](const Token &token) {
      return token.kind == Kind::Digit || token.kind == Kind::General ||
             (token.kind == Kind::SubSecond && token.count > 3);
    });
  }

  const QString m_code;
  qsizetype m_pos = 0;
};

// The locales F800 and F400 stand for the system's long date and time,
// whatever the rest of the code says.
XlsxNumberFormat::XlsxNumberFormat(const QString &code) : m_code(code) {
  if (code.isEmpty() || code.compare(u"general"_s, Qt::CaseInsensitive) == 0) return;
  const QString shownCode = code.contains(u"[$-F800]"_s, Qt::CaseInsensitive)   ? kLongDate
                            : code.contains(u"[$-F400]"_s, Qt::CaseInsensitive) ? kTime
                                                                                : code;
  if (code.size() > kMaxCodeLength || !Parser(shownCode).read(m_sections)) {
    m_sections.clear();
    m_showable = false;
  }
}

XlsxNumberFormat XlsxNumberFormat::builtIn(int id) { return XlsxNumberFormat(builtInCode(id)); }

QString XlsxNumberFormat::general(double value) {
  QLocale locale = bulgarian();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'g', 15);
}

std::optional<QString> XlsxNumberFormat::shown(double value, bool date1904) const {
  if (m_sections.isEmpty() || !std::isfinite(value)) return std::nullopt;
  // A format of one section signs a negative number itself; the second
  // section shows negative numbers without their sign, the third zero.
  if (value < 0 && m_sections.size() > 1) return shownInSection(m_sections.at(1), -value, date1904);
  if (value == 0 && m_sections.size() > 2) return shownInSection(m_sections.at(2), 0, date1904);
  const Section &first = m_sections.constFirst();
  if (value >= 0) return shownInSection(first, value, date1904);
  if (first.isDate) return std::nullopt;
  const std::optional<QString> shown = shownInSection(first, -value, date1904);
  return shown ? std::optional(u'-' + *shown) : std::nullopt;
}

std::optional<QString> XlsxNumberFormat::shownInSection(const Section &section, double value, bool date1904) const {
  const auto hasKind = [&section](Kind kind) {
    return std::any_of(section.tokens.cbegin(), section.tokens.cend(),
                       [kind](const Token &token) { return token.kind == kind; });
  };
  if (section.isDate) return shownAsDate(section, value, date1904);
  // A number in a text format shows as General, as does a section
  // without digits but with General among its literals.
  if (hasKind(Kind::Text)) return general(value);
  return shownAsNumber(section, value);
}

std::optional<QString> XlsxNumberFormat::shownAsNumber(const Section &section, double value) {
  const QList<Token> &tokens = section.tokens;
  qsizetype point = tokens.size();
  qsizetype firstInteger = -1, lastInteger = -1;
  int decimals = 0, percents = 0;
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const Kind kind = tokens.at(i).kind;
    if (kind == Kind::Point)
      point = i;
    else if (kind == Kind::Percent)
      ++percents;
    else if (kind == Kind::Digit && i < point)
      lastInteger = i, firstInteger = firstInteger < 0 ? i : firstInteger;
    else if (kind == Kind::Digit)
      ++decimals;
  }
  // A comma between the integer's digits groups thousands; commas right
  // after its last digit divide by a thousand each.
  bool grouped = false;
  int thousands = 0;
  for (qsizetype i = firstInteger + 1; firstInteger >= 0 && i < lastInteger; ++i)
    grouped = grouped || tokens.at(i).kind == Kind::Comma;
  for (qsizetype i = lastInteger + 1; lastInteger >= 0 && i < tokens.size() && tokens.at(i).kind == Kind::Comma; ++i)
    ++thousands;
  const double scaled = value * std::pow(100.0, percents) / std::pow(1000.0, thousands);
  if (!std::isfinite(scaled)) return std::nullopt;
  const Digits digits = digitsOf(scaled, decimals);

  // The integer's placeholders take its digits from the right; the first
  // takes all that are left.
  QString integer;
  qsizetype left = digits.integer.size();
  int placed = 0;
  const auto place = [&](QChar digit) {
    if (grouped && placed > 0 && placed % 3 == 0) integer.prepend(kGroupSeparator);
    integer.prepend(digit);
    ++placed;
  };
  for (qsizetype i = point - 1; i >= 0; --i) {
    const Token &token = tokens.at(i);
    if (token.kind == Kind::Digit) {
      if (left > 0)
        place(digits.integer.at(--left));
      else if (token.text == u"0"_s)
        place(u'0');
      else if (token.text == u"?"_s)
        integer.prepend(u' ');
      while (i == firstInteger && left > 0) place(digits.integer.at(--left));
    } else if (token.kind == Kind::Literal || token.kind == Kind::Percent) {
      integer.prepend(token.text);
    } else if (token.kind == Kind::General) {
      integer.prepend(general(scaled));
    }
  }
  return integer + fractionOf(tokens, point, digits.fraction);
}

// The decimal point and the places after it: a # left without a digit at
// the end shows nothing, a ? a space.
QString XlsxNumberFormat::fractionOf(const QList<Token> &tokens, qsizetype point, const QString &fraction) {
  if (point >= tokens.size()) return {};
  QString places;
  for (qsizetype i = point + 1; i < tokens.size(); ++i)
    if (tokens.at(i).kind == Kind::Digit) places += tokens.at(i).text;
  QString shownDigits = fraction;
  for (qsizetype i = shownDigits.size() - 1; i >= 0 && shownDigits.at(i) == u'0' && places.at(i) != u'0'; --i)
    shownDigits[i] = places.at(i) == u'?' ? u' ' : QChar();
  QString shown(kDecimalPoint);
  qsizetype next = 0;
  for (qsizetype i = point + 1; i < tokens.size(); ++i) {
    const Token &token = tokens.at(i);
    if (token.kind == Kind::Digit && !shownDigits.at(next++).isNull())
      shown += shownDigits.at(next - 1);
    else if (token.kind == Kind::Literal || token.kind == Kind::Percent)
      shown += token.text;
  }
  return shown;
}

std::optional<QString> XlsxNumberFormat::shownAsDate(const Section &section, double value, bool date1904) {
  const qint64 last = date1904 ? kLastSerial1904 : kLastSerial1900;
  if (value < 0 || value >= double(last + 1)) return std::nullopt;
  const auto countOf = [&section](Kind kind) {
    for (const Token &token : section.tokens)
      if (token.kind == kind) return token.count;
    return 0;
  };
  // The time is rounded to what the format shows of a second.
  const int subDigits = countOf(Kind::SubSecond);
  const qint64 perSecond = qint64(std::pow(10, subDigits));
  const qint64 perDay = 86400 * perSecond;
  qint64 serial = qint64(std::floor(value));
  qint64 units = std::llround((value - double(serial)) * double(perDay));
  if (units >= perDay) ++serial, units -= perDay;
  // The last second of 31.12.9999 may round into a day no date shows.
  if (serial > last) return std::nullopt;
  const qint64 seconds = units / perSecond;
  const qint64 elapsed = serial * 86400 + seconds;
  const Day day = dayOf(serial, date1904);
  const bool twelveHours = countOf(Kind::AmPm) > 0;
  const qint64 hour = seconds / 3600;

  QString shown;
  for (const Token &token : section.tokens) {
    const int count = token.count;
    switch (token.kind) {
      case Kind::Year:
        shown += count <= 2 ? padded(day.year % 100, 2) : padded(day.year, 4);
        break;
      case Kind::Month:
        shown += count <= 2   ? padded(day.month, count)
                 : count == 3 ? bulgarian().monthName(day.month, QLocale::ShortFormat)
                 : count == 5 ? bulgarian().monthName(day.month, QLocale::NarrowFormat)
                              : bulgarian().monthName(day.month);
        break;
      case Kind::Day:
        shown += count <= 2 ? padded(day.day, count)
                            : bulgarian().dayName(day.weekday, count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        break;
      case Kind::Hour:
        shown += padded(twelveHours ? (hour + 11) % 12 + 1 : hour, std::min(count, 2));
        break;
      case Kind::Minute:
        shown += padded(seconds / 60 % 60, std::min(count, 2));
        break;
      case Kind::Second:
        shown += padded(seconds % 60, std::min(count, 2));
        break;
      case Kind::SubSecond:
        shown += kDecimalPoint + padded(units % perSecond, count);
        break;
      case Kind::AmPm:
        shown += hour < 12 ? (count == 3 ? u"A"_s : u"AM"_s) : (count == 3 ? u"P"_s : u"PM"_s);
        break;
      case Kind::ElapsedHours:
        shown += padded(elapsed / 3600, count);
        break;
      case Kind::ElapsedMinutes:
        shown += padded(elapsed / 60, count);
        break;
      case Kind::ElapsedSeconds:
        shown += padded(elapsed, count);
        break;
      case Kind::Literal:
        shown += token.text;
        break;
      default:
        break;
    }
  }
  return shown;
}
