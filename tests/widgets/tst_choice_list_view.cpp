// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "core/session/choice_list.h"
#include "widgets/choice_list_view.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A list of four rows in a window beside a button, the list's second row
// chosen and the button focused.
struct ListBesideButton {
  ChoiceList list;
  QWidget window;
  ChoiceListView *view;
  QPushButton *button;

  ListBesideButton() {
    for (const QString &text : {u"а"_s, u"б"_s, u"в"_s, u"г"_s}) list.insert(text);
    view = new ChoiceListView(list, &window);
    view->setGeometry(0, 0, 100, 100);
    button = new QPushButton(u"бутон"_s, &window);
    button->setGeometry(0, 110, 100, 30);
    list.choose(1);
    window.show();
    QApplication::setActiveWindow(&window);
    button->setFocus();
  }
  // Takes the chosen row away, as recording a pair does.
  void removeChosenRow() { list.remove(list.chosenRow()); }
};

}  // namespace

// A phrase too long for its list can still be read: hovering its row shows
// it in full, while a row that fits shows the list's own tooltip. The
// keyboard cursor follows the chosen row. (What a screen reader hears of
// a list is checked under Orca itself, in tests/e2e/orca_path.sh: the
// offscreen platform has no accessibility bridge to listen to.)
class TestChoiceListView : public QObject {
  Q_OBJECT

 private slots:
  void tooltipOfARow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("too long") << 0 << u"проявявам прекалено голяма щедрост към всеки, който поиска"_s;
    QTest::newRow("fits") << 1 << u"Посочете елемента в релацията"_s;
  }
  void tooltipOfARow() {
    QFETCH(int, row);
    QFETCH(QString, tooltip);
    ChoiceList list;
    list.insert(u"проявявам прекалено голяма щедрост към всеки, който поиска"_s);
    list.insert(u"остарял"_s);
    ChoiceListView view(list);
    view.setToolTip(u"Посочете елемента в релацията"_s);
    view.resize(160, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPoint at = view.visualRect(list.index(row)).center();
    QHelpEvent hover(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view.viewport(), &hover);
    QTRY_COMPARE(QToolTip::text(), tooltip);
    QToolTip::hideText();
  }

  // A list that has lost its chosen row keeps no current row, on screen
  // or for a screen reader: the learner's first key in it chooses a row.
  void firstKeyChoosesARow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Home") << int(Qt::Key_Home) << u"а"_s;
    QTest::newRow("Down") << int(Qt::Key_Down) << u"а"_s;
    QTest::newRow("Up") << int(Qt::Key_Up) << u"а"_s;
    QTest::newRow("End") << int(Qt::Key_End) << u"г"_s;
  }
  void firstKeyChoosesARow() {
    QFETCH(int, key);
    QFETCH(QString, chosen);
    ListBesideButton fixture;
    fixture.removeChosenRow();
    QVERIFY(!fixture.view->currentIndex().isValid());
    fixture.view->setFocus(Qt::TabFocusReason);
    QVERIFY(!fixture.view->currentIndex().isValid());  // Qt would make the first row current
    QTest::keyClick(fixture.view, Qt::Key(key));
    QCOMPARE(fixture.list.text(fixture.list.chosenRow()), chosen);
    QCOMPARE(fixture.view->currentIndex().row(), fixture.list.chosenRow());
  }

  // Enter and Return in a list are told to its owner.
  void enterIsTold() {
    ListBesideButton fixture;
    QSignalSpy entered(fixture.view, &ChoiceListView::entered);
    fixture.view->setFocus();
    QTest::keyClick(fixture.view, Qt::Key_Return);
    QTest::keyClick(fixture.view, Qt::Key_Enter);
    QTest::keyClick(fixture.view, Qt::Key_Space);
    QCOMPARE(entered.count(), 2);
  }
};

QTEST_MAIN(TestChoiceListView)
#include "tst_choice_list_view.moc"
