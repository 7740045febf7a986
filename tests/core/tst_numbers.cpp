// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/model/counted_noun.h"
#include "core/model/numbers.h"

using namespace Qt::Literals::StringLiterals;

// Checks three number helpers against fixed cases: toInt16 rounds halves to the even neighbour and
// clamps to the 16-bit range, counted picks the noun form from a count, and the twips helpers
// convert to pixels. Each data function feeds its rows to the slot of the same name.
class TestNumbers : public QObject {
  Q_OBJECT

 private slots:
  void halvesGoToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("12.5") << 12.5 << 12;
    QTest::newRow("37.5") << 37.5 << 38;
    QTest::newRow("62.5") << 62.5 << 62;
    QTest::newRow("87.5") << 87.5 << 88;
    QTest::newRow("8.25") << 8.25 << 8;
    QTest::newRow("12.75") << 12.75 << 13;
    QTest::newRow("-2.5") << -2.5 << -2;
    // The test expects 1e9 to clamp to 32767 and -1e9 to -32768, the ends of the 16-bit range,
    // rather than wrap.
    QTest::newRow("too large") << 1e9 << 32767;
    QTest::newRow("too small") << -1e9 << -32768;
  }
  void halvesGoToEven() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(toInt16(value)), rounded);
  }

  // The noun agrees with the numeral's last word: "двадесет и един израз",
  // but "единадесет израза".
  void countedNouns_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // 11, 111 and 1011 end in "единадесет" and take the plural, while 21 and 101 end in "един" and
    // take the singular.
    for (const auto &[count, text] : {std::pair{0, u"0 израза"_s}, {1, u"1 израз"_s}, {2, u"2 израза"_s},
                                      {11, u"11 израза"_s}, {21, u"21 израз"_s}, {101, u"101 израз"_s},
                                      {111, u"111 израза"_s}, {1011, u"1011 израза"_s}})
      QTest::newRow(qPrintable(QString::number(count))) << count << text;
  }
  void countedNouns() {
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(counted(count, u"израз"_s, u"израза"_s), text);
  }

  // Each expected value is its input divided by 15: 11865 / 15 = 791, 7005 / 15 = 467, and 240,
  // 480, 6105, 2055 give 16, 32, 407, 137.
  void twips() {
    QCOMPARE(twipsToPixels(11865), 791);
    QCOMPARE(twipsToPixels(7005), 467);
    QCOMPARE(twipsRect(240, 480, 6105, 2055), QRect(16, 32, 407, 137));
  }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
