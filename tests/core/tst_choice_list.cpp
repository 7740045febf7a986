// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "core/session/choice_list.h"
#include "fixtures/contents.h"
#include "widgets/choice_list_view.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A list that notes, at each chosen() signal, the row the list then says is
// chosen.
struct Watched {
  // The lambda compares chosenRow() with the signalled row, so any chosen() sent before the list
  // updates its own state fails the test at once.
  explicit Watched(ChoiceList::Order order = ChoiceList::Order::Unsorted) : list(order) {
    QObject::connect(&list, &ChoiceList::chosen, &list, [this](int row) {
      QCOMPARE(list.chosenRow(), row);
      seen << row;
    });
  }
  ChoiceList list;
  // Rows in the order chosen() reported them; tests clear it after setting up so that only later
  // signals count.
  QList<int> seen;
};

void fill(ChoiceList &list, const QList<QString> &texts) {
  for (const QString &text : texts) list.insert(text);
}

QList<QString> embeddedTexts(bool meanings) {
  QList<QString> texts;
  // Twenty-five texts from the fixtures, matching the count sortsTheRealPhrases checks.
  for (int item = 0; item < 25; ++item) texts << (meanings ? meaningOf(item) : phraseOf(item));
  return texts;
}

}  // namespace

class TestChoiceList : public QObject {
  Q_OBJECT

 private slots:
  void readingOutsideGivesNothing() {
    ChoiceList list;
    // Keys run from 100 to 149, so key 99 belongs to no row and rowOfKey gives -1 for it.
    for (int i = 0; i < 50; ++i) list.insert(QString::number(i), 100 + i);
    // Rows before the first, just past the last and far past it all read as an empty text and key
    // -1.
    for (int outside : {-1, 50, 60}) {
      QCOMPARE(list.text(outside), QString());
      QCOMPARE(list.key(outside), -1);
    }
    QCOMPARE(list.text(49), u"49"_s);
    QCOMPARE(list.key(49), 149);
    QCOMPARE(list.rowOfKey(149), 49);
    QCOMPARE(list.rowOfKey(99), -1);
  }

  void emptyTextPlacement_data() {
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<int>("row");
    QTest::newRow("sorted: first") << true << 0;
    // An unsorted list appends after the 25 rows, so the empty text lands on row 25; a sorted one
    // puts it before every text, on row 0.
    QTest::newRow("unsorted: last") << false << 25;
  }
  void emptyTextPlacement() {
    QFETCH(bool, sorted);
    QFETCH(int, row);
    ChoiceList list(sorted ? ChoiceList::Order::Sorted : ChoiceList::Order::Unsorted);
    fill(list, embeddedTexts(false));
    QCOMPARE(list.insert(QString(), 7), row);
    QCOMPARE(list.count(), 26);
    QCOMPARE(list.text(row), QString());
    QCOMPARE(list.key(row), 7);
  }

  // Rows equal to a new one, letter case aside, stay before it.
  void equalRowsKeepTheirOrder() {
    ChoiceList list(ChoiceList::Order::Sorted);
    fill(list, {u"в"_s, u"а"_s});
    // "б" falls between "а" and "в"; "Б" counts as equal to it and goes after it on row 2; the
    // second "б" then follows both on row 3.
    QCOMPARE(list.insert(u"б"_s, 1), 1);
    QCOMPARE(list.insert(u"Б"_s, 2), 2);
    QCOMPARE(list.insert(u"б"_s, 3), 3);
    QCOMPARE(list.texts(), (QList<QString>{u"а"_s, u"б"_s, u"Б"_s, u"б"_s, u"в"_s}));
    QCOMPARE(list.rowOfKey(3), 3);
  }

  void choiceFollowsItsRow() {
    Watched watched(ChoiceList::Order::Sorted);
    ChoiceList &list = watched.list;
    fill(list, {u"в"_s, u"г"_s, u"д"_s, u"е"_s, u"ж"_s, u"з"_s});
    // Row 4 of в…з is "ж"; the test follows that text through inserts and removes.
    list.choose(4);
    watched.seen.clear();
    QSignalSpy moved(&list, &ChoiceList::chosenRowChanged);
    list.insert(u"а"_s);  // sorts before the chosen row
    QCOMPARE(list.chosenRow(), 5);
    QCOMPARE(list.text(5), u"ж"_s);
    list.insert(u"я"_s);  // sorts after it
    QCOMPARE(list.chosenRow(), 5);
    // Row 0 is "а" again, so "ж" moves up to row 4.
    list.remove(0);
    QCOMPARE(list.chosenRow(), 4);
    QCOMPARE(list.text(4), u"ж"_s);
    // Row 6 is now "я", after the chosen row, so the choice stays on 4.
    list.remove(6);
    QCOMPARE(list.chosenRow(), 4);
    // Shifts of the chosen row send chosenRowChanged once per new row number, here 5 and then 4,
    // and never chosen().
    QVERIFY(watched.seen.isEmpty());
    QCOMPARE(moved.size(), 2);
    QCOMPARE(moved.at(0).at(0).toInt(), 5);
    QCOMPARE(moved.at(1).at(0).toInt(), 4);
  }

  // Removing the chosen row loses the choice without a chosen() signal;
  // views learn of it from chosenRowChanged().
  void losingTheChoiceSendsNoChosen() {
    Watched watched;
    fill(watched.list, {u"a"_s, u"b"_s, u"c"_s});
    watched.list.choose(1);
    watched.seen.clear();
    QSignalSpy moved(&watched.list, &ChoiceList::chosenRowChanged);
    watched.list.remove(1);
    QCOMPARE(watched.list.chosenRow(), -1);
    QVERIFY(watched.seen.isEmpty());
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), -1);
  }

  void chosenOncePerRealChange() {
    Watched watched;
    fill(watched.list, {u"a"_s, u"b"_s, u"c"_s});
    // Choosing "none" while nothing is chosen is no change and sends nothing.
    watched.list.choose(-1);
    QVERIFY(watched.seen.isEmpty());
    watched.list.choose(0);
    watched.list.choose(2);
    QCOMPARE(watched.seen, (QList<int>{0, 2}));
    watched.list.choose(2);
    // Rows outside the list, 3 here and -2 below, are ignored: the choice stays on 2 and nothing
    // is sent.
    watched.list.choose(3);   // outside the list
    watched.list.choose(-2);
    QCOMPARE(watched.seen, (QList<int>{0, 2}));
    QCOMPARE(watched.list.chosenRow(), 2);
    // Clearing a real choice does send chosen(-1).
    watched.list.choose(-1);
    QCOMPARE(watched.seen, (QList<int>{0, 2, -1}));
  }

  // Each list chooses the same row in the other when chosen; the echo finds
  // the row already chosen and the chain stops.
  void twoListsKeepInStepWithoutPingPong() {
    ChoiceList first;
    ChoiceList second;
    int firstRuns = 0;
    int secondRuns = 0;
    // Each handler counts its run, then chooses the same row in the other list.
    connect(&first, &ChoiceList::chosen, &first, [&](int row) { ++firstRuns; second.choose(row); });
    connect(&second, &ChoiceList::chosen, &second, [&](int row) { ++secondRuns; first.choose(row); });
    fill(first, {u"a"_s, u"b"_s, u"c"_s});
    fill(second, {u"1"_s, u"2"_s, u"3"_s});
    first.choose(2);
    QCOMPARE(second.chosenRow(), 2);
    // first.choose(2) runs the first handler, which makes second choose 2 and run the second
    // handler; that handler's first.choose(2) finds row 2 already chosen, so each runs once.
    QCOMPARE(firstRuns, 1);
    QCOMPARE(secondRuns, 1);
  }

  // The collation is Bulgarian and blind to case: "Я" after "б", "ъ" after "щ".
  void sortsByTheBulgarianAlphabet() {
    ChoiceList list(ChoiceList::Order::Sorted);
    fill(list, {u"юг"_s, u"Ябълка"_s, u"ъгъл"_s, u"щека"_s, u"ьо"_s, u"Бор"_s, u"ар"_s, u"жар"_s,
                u"ёж"_s});
    // "ёж" sorts between "Бор" and "жар", and "ъ", "ь", "ю", "я" follow "щ" in that order.
    QCOMPARE(list.texts(), (QList<QString>{u"ар"_s, u"Бор"_s, u"ёж"_s, u"жар"_s, u"щека"_s,
                                           u"ъгъл"_s, u"ьо"_s, u"юг"_s, u"Ябълка"_s}));
  }

  void sortsTheRealPhrases_data() {
    QTest::addColumn<bool>("meanings");
    QTest::addColumn<QList<QString>>("firstRows");
    QTest::addColumn<QString>("lastRow");
    QTest::newRow("phrases") << false
        << QList<QString>{u"плюя си на ръцете"_s, u"повеждам хорото"_s, u"подавам ръка"_s,
                          u"подвивам си опашката"_s, u"подрязвам крилата"_s}
        << u"размътвам водата"_s;
    QTest::newRow("meanings") << true
        << QList<QString>{u"без пречки и затруднение, лесно и много добре"_s,
                          u"давам нещо малко за да го задоволя за момента"_s,
                          u"заемам се с рисково начинание"_s, u"залавям се здраво на работа"_s,
                          u"засрамвам се силно"_s}
        << u"умишлено създавам пречки в работата"_s;
  }
  void sortsTheRealPhrases() {
    QFETCH(bool, meanings);
    QFETCH(QList<QString>, firstRows);
    QFETCH(QString, lastRow);
    ChoiceList list(ChoiceList::Order::Sorted);
    fill(list, embeddedTexts(meanings));
    // Only the first five rows and the last are spelled out; the count shows that no row was lost
    // or doubled.
    QCOMPARE(list.texts().mid(0, firstRows.size()), firstRows);
    QCOMPARE(list.texts().last(), lastRow);
    QCOMPARE(list.count(), 25);
  }

  void isAWellBehavedModel() {
    ChoiceList list(ChoiceList::Order::Sorted);
    // The tester watches every signal of the model while it fills, takes an empty text, chooses,
    // loses rows and empties, and any broken rule fails this test.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(list, embeddedTexts(true));
    list.insert(QString());
    list.choose(3);
    list.remove(0);
    while (list.count() > 0) list.remove(list.count() - 1);
  }

  // The learner's click chooses through the list, once; a choice made in
  // code shows in the view without a second chosen().
  void viewForwardsAndMirrors() {
    Watched watched(ChoiceList::Order::Sorted);
    fill(watched.list, {u"a"_s, u"b"_s, u"c"_s, u"d"_s});
    ChoiceListView view(watched.list);
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The click lands on the centre of row 2 as the view draws it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(watched.list.index(2)).center());
    QCOMPARE(watched.list.chosenRow(), 2);
    QCOMPARE(watched.seen, QList<int>{2});
    // The arrow key moves the view's current row, and that reaches the list as a choice of row 3.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(watched.list.chosenRow(), 3);
    watched.list.choose(0);
    QCOMPARE(view.selectionModel()->selectedIndexes().value(0).row(), 0);
    // The choice made in code is mirrored in the view's selection without the view choosing again,
    // so 0 appears once.
    QCOMPARE(watched.seen, (QList<int>{2, 3, 0}));
    // A control-click on the chosen row does not take the choice away.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view.visualRect(watched.list.index(0)).center());
    QCOMPARE(watched.list.chosenRow(), 0);
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 1);
    // A row inserted before the chosen one moves the view's selection
    // along, and the view does not choose again.
    watched.list.insert(u"0"_s);
    // "0" sorts before "a", so the chosen row moves from 0 to 1 and the view's selection follows.
    QCOMPARE(watched.list.chosenRow(), 1);
    QCOMPARE(view.selectionModel()->selectedIndexes().value(0).row(), 1);
    // Removing the chosen row clears the view's selection, and the unchanged `seen` shows that no
    // chosen() came with it.
    watched.list.remove(1);
    QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(watched.seen, (QList<int>{2, 3, 0}));
  }
};

// QTEST_MAIN rather than the GUI-less main, because viewForwardsAndMirrors shows a widget.
QTEST_MAIN(TestChoiceList)
#include "tst_choice_list.moc"
