// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include "ui/classwindow/frozen_columns_view.h"

// The class table's names stay in sight while its items scroll, and the
// keyboard's cell is always shown: down a frozen column the rows scroll,
// and a cell moved under the cover is brought out beside it.
class TestFrozenColumns : public QObject {
  Q_OBJECT

 private slots:
  void keyboardCellStaysInSight() {
    QStandardItemModel model(60, 30);
    for (int row = 0; row < 60; ++row)
      for (int column = 0; column < 30; ++column)
        model.setItem(row, column, new QStandardItem(QStringLiteral("клетка %1.%2").arg(row).arg(column)));
    FrozenColumnsView view;
    view.setModel(&model);
    view.setFrozenColumns(1);
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();

    view.setCurrentIndex(model.index(0, 0));
    for (int step = 0; step < 40; ++step) QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex().row(), 40);
    QVERIFY(view.verticalScrollBar()->value() > 0);
    const QRect shown = view.visualRect(view.currentIndex());
    QVERIFY(view.viewport()->rect().contains(shown.center()));

    // Far right, then back left next to the names: the cell stands beside
    // the cover, not under it.
    view.setCurrentIndex(model.index(40, 29));
    QVERIFY(view.horizontalScrollBar()->value() > 0);
    for (int step = 0; step < 27; ++step) QTest::keyClick(&view, Qt::Key_Left);
    QCOMPARE(view.currentIndex().column(), 2);
    QVERIFY(view.visualRect(view.currentIndex()).left() >= view.columnWidth(0));
  }
};

QTEST_MAIN(TestFrozenColumns)
#include "tst_frozen_columns.moc"
