#include <QTest>

#include "core/vocabulary/numbers.h"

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
    QTest::newRow("too large") << 1e9 << 32767;
    QTest::newRow("too small") << -1e9 << -32768;
  }
  void halvesGoToEven() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(toInt16(value)), rounded);
  }

  void twips() {
    QCOMPARE(twipsToPixels(11865), 791);
    QCOMPARE(twipsToPixels(7005), 467);
    QCOMPARE(twipsRect(240, 480, 6105, 2055), QRect(16, 32, 407, 137));
  }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
