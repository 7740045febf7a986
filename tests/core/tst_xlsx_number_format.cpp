// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/readers/office/sheets/xlsx_number_format.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What a case expects when the format cannot show the value: General.
const QString kGeneral = u"<General>"_s;

// Wraps the optional that XlsxNumberFormat::shown returns, so every case compares against one
// string and a format that yields no text reads as kGeneral; even the plain "General" code expects
// that marker.
QString shown(const XlsxNumberFormat &format, double value, bool date1904) {
  return format.shown(value, date1904).value_or(kGeneral);
}

}  // namespace

// Numbers as Excel shows them on a Bulgarian system, by the codes Excel
// and the programs that write its files keep.
class TestXlsxNumberFormat : public QObject {
  Q_OBJECT

 private slots:
  void showsAsExcel_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("expected");
    // The lambda takes date1904 last with a default of false, so only the 1904 rows name it; it
    // still streams the columns in the order they were added.
    const auto row = [](const char *name, const QString &code, double value, const QString &expected,
                        bool date1904 = false) {
      QTest::newRow(name) << code << value << date1904 << expected;
    };
    row("whole number, half up", u"0"_s, 2.5, u"3"_s);
    row("fixed decimals", u"0.00"_s, 3.14159, u"3,14"_s);
    // The double nearest 2.675 lies just below it, so "2,68" holds only if rounding works from 15
    // significant digits rather than the exact binary value.
    row("rounded from 15 digits, as Excel", u"0.00"_s, 2.675, u"2,68"_s);
    row("a carry into a new digit", u"0.0"_s, 9.96, u"10,0"_s);
    // Bulgarian output uses a no-break space (U+00A0) between thousands and a comma for the
    // decimal point.
    row("thousands", u"#,##0"_s, 1234567, u"1\u00a0234\u00a0567"_s);
    row("thousands and decimals, negative", u"#,##0.00"_s, -1234.5, u"-1\u00a0234,50"_s);
    row("a huge number keeps its digits", u"#,##0"_s, 1e20, u"100\u00a0000\u00a0000\u00a0000\u00a0000\u00a0000\u00a0000"_s);
    // Each trailing comma divides by 1000: 1234567 becomes 1234.567, which rounds to "1 235".
    row("thousands scaled away", u"#,##0,"_s, 1234567, u"1\u00a0235"_s);
    row("percent", u"0%"_s, 0.5, u"50%"_s);
    row("percent with a decimal", u"0.0%"_s, 0.125, u"12,5%"_s);
    row("optional decimals", u"0.0#"_s, 3.5, u"3,5"_s);
    row("the point stays without decimals", u"#.##"_s, 3, u"3,"_s);
    row("a zero shown as nothing", u"#"_s, 0, u""_s);
    row("spaces for missing decimals", u"0.0?"_s, 1.5, u"1,5 "_s);
    row("literals among the digits", u"000-000"_s, 12345, u"012-345"_s);
    row("quoted text and an escaped character", u"\"Бр. \"0\\!"_s, 5, u"Бр. 5!"_s);
    row("room of a character, a fill left out", u"0_)*-\" к\""_s, 7, u"7  к"_s);
    row("the Bulgarian locale prefix", u"[$-402]0.00"_s, 1.5, u"1,50"_s);
    row("a currency prefix", u"[$€-2] #,##0.00"_s, 1234.5, u"€ 1\u00a0234,50"_s);
    row("a colour", u"[Red]0.00"_s, 1, u"1,00"_s);
    row("negative section, no sign", u"0;(0)"_s, -5, u"(5)"_s);
    row("zero section", u"0;-0;\"нула\""_s, 0, u"нула"_s);
    row("text section left to text", u"0;-0;0;\"т: \"@"_s, 4, u"4"_s);
    row("text format shows a number as General", u"@"_s, 12.5, u"12,5"_s);
    row("General inside a section", u"General\" лв.\""_s, 2.5, u"2,5 лв."_s);
    row("General", u"General"_s, 3.5, kGeneral);

    // Serial 3188 counts days from 1 for 01.01.1900, the base the following rows test day by day.
    row("the system's short date", u"dd.mm.yyyy"_s, 3188, u"22.09.1908"_s);
    row("the first day", u"dd.mm.yyyy"_s, 1, u"01.01.1900"_s);
    row("the day before the leap day that never was", u"dd.mm.yyyy"_s, 59, u"28.02.1900"_s);
    // Serial 60 is the 29.02.1900 that the 1900 system counts although that year had no such day,
    // so 61 is still 01.03.1900.
    row("the leap day that never was", u"dd.mm.yyyy"_s, 60, u"29.02.1900"_s);
    row("the day after it", u"dd.mm.yyyy"_s, 61, u"01.03.1900"_s);
    // Whole part 0 is the 0th of January 1900, shown by d.m.yy as "0.1.00".
    row("a time alone stands on the 0th of January", u"d.m.yy"_s, 0.5, u"0.1.00"_s);
    // In the 1904 system the same date sits 1462 serials lower: 3188 − 1462 = 1726.
    row("the 1904 system", u"dd.mm.yyyy"_s, 1726, u"22.09.1908"_s, true);
    row("Bulgarian month and weekday", u"dddd, d mmmm yyyy"_s, 3188, u"вторник, 22 септември 1908"_s);
    row("short names", u"ddd d mmm yy"_s, 3188, u"вт 22 сеп 08"_s);
    row("the system's long date", u"[$-F800]dddd, mmmm dd, yyyy"_s, 3188, u"22 септември 1908 г."_s);
    row("the locale prefix before a date", u"[$-402]d/m/yyyy"_s, 45000, u"15/3/2023"_s);
    row("minutes after hours, months elsewhere", u"m.d h:mm"_s, 3188.75, u"9.22 18:00"_s);
    row("minutes before seconds", u"mm:ss"_s, 0.5 + 61.0 / 86400, u"01:01"_s);
    row("12 hours", u"h:mm AM/PM"_s, 0.75, u"6:00 PM"_s);
    row("midnight in 12 hours", u"h AM/PM"_s, 0, u"12 AM"_s);
    row("elapsed hours", u"[h]:mm"_s, 1.5, u"36:00"_s);
    // 0.9999 of a second is rounded up, so 18:00:00 shows as 18:00:01.
    row("time rounded to the second", u"hh:mm:ss"_s, 0.75 + 0.9999 / 86400, u"18:00:01"_s);
    row("tenths of a second", u"ss.0"_s, 1.25 / 86400, u"01,3"_s);
    // One tenth of a second before serial 2 rounds up to exactly 2, carrying the date to 02.01.
    row("rounded into the next day", u"dd.mm hh:mm:ss"_s, 2 - 0.1 / 86400, u"02.01 00:00:00"_s);

    // Every row from here on expects no text: serials outside 01.01.1900–31.12.9999 and codes the
    // format does not handle.
    row("a date before the first", u"dd.mm.yyyy"_s, -1, kGeneral);
    row("a date past 9999", u"dd.mm.yyyy"_s, 3e6, kGeneral);
    row("the last day, 31.12.9999", u"dd.mm.yyyy"_s, 2958465, u"31.12.9999"_s);
    row("the day after 31.12.9999", u"dd.mm.yyyy"_s, 2958466, kGeneral);
    row("the last day in the 1904 system", u"dd.mm.yyyy"_s, 2957003, u"31.12.9999"_s, true);
    row("the day after 31.12.9999 in the 1904 system", u"dd.mm.yyyy"_s, 2957004, kGeneral, true);
    // Rounding to the second pushes 2958466 − 0.1 s onto serial 2958466, one day past the last, so
    // nothing is shown.
    row("the last second of 31.12.9999 rounded into the day after", u"dd.mm.yyyy hh:mm:ss"_s, 2958466 - 0.1 / 86400,
        kGeneral);
    row("the same in the 1904 system", u"dd.mm.yyyy hh:mm:ss"_s, 2957004 - 0.1 / 86400, kGeneral, true);
    row("a condition", u"[>100]0;0.0"_s, 5, kGeneral);
    row("a fraction", u"# ?/?"_s, 1.5, kGeneral);
    row("an exponent", u"0.00E+00"_s, 1500, kGeneral);
    row("an unclosed quote", u"0\"лв"_s, 5, kGeneral);
    row("five sections", u"0;0;0;@;0"_s, 5, kGeneral);
    // A code of 300 zeros, expected to be refused outright rather than shown.
    row("a code longer than Excel's", QString(300, u'0'), 5, kGeneral);
    row("digits in a date", u"dd.mm.0"_s, 5, kGeneral);
  }
  void showsAsExcel() {
    QFETCH(QString, code);
    QFETCH(double, value);
    QFETCH(bool, date1904);
    QFETCH(QString, expected);
    QCOMPARE(shown(XlsxNumberFormat(code), value, date1904), expected);
  }

  // The built-in ids a workbook names without a code.
  void showsBuiltInFormats_data() {
    // Each row gives a numeric built-in format id, with no code, and its expected text.
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0: General") << 0 << 0.5 << kGeneral;
    QTest::newRow("4: thousands and decimals") << 4 << 1234.5 << u"1\u00a0234,50"_s;
    QTest::newRow("9: percent") << 9 << 0.5 << u"50%"_s;
    QTest::newRow("14: the system's short date") << 14 << 3188.0 << u"22.09.1908"_s;
    QTest::newRow("22: date and time") << 22 << 3188.5 << u"22.09.1908 12:00"_s;
    QTest::newRow("46: elapsed time") << 46 << 1.25 << u"30:00:00"_s;
    QTest::newRow("49: text") << 49 << 7.0 << u"7"_s;
    // Id 7 yields no text here, yet tellsWhatItCannotShow expects it to be showable, so isShowable
    // and shown() returning a value are not the same test.
    QTest::newRow("7: the system's currency, shown as General") << 7 << 2.5 << kGeneral;
  }
  void showsBuiltInFormats() {
    QFETCH(int, id);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(shown(XlsxNumberFormat::builtIn(id), value, false), expected);
  }

  // isShowable is true for General and for id 7 even though both fall back to General in shown(),
  // and false for a conditional code and for id 12.
  void tellsWhatItCannotShow() {
    QVERIFY(XlsxNumberFormat(u"General"_s).isShowable());
    QVERIFY(XlsxNumberFormat::builtIn(7).isShowable());
    QVERIFY(!XlsxNumberFormat(u"[>100]0"_s).isShowable());
    QVERIFY(!XlsxNumberFormat::builtIn(12).isShowable());
  }
};

// Runs the cases with a core application only; no widgets are needed.
QTEST_GUILESS_MAIN(TestXlsxNumberFormat)
#include "tst_xlsx_number_format.moc"
