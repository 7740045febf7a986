// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "core/model/numbers.h"
#include "core/model/embedded_content.h"
#include "fixtures/learner.h"
#include "ui/pictures/picture_box.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

// Registering WindowLayout with the meta-type system lets QTest::addColumn and QFETCH carry it as
// a data-driven column.
Q_DECLARE_METATYPE(WindowLayout)

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

// The rows a list view shows as selected.
QList<int> selectedRows(const QWidget &window, const QString &list) {
  QList<int> rows;
  // The loop collects one entry per selected index, so a list with nothing selected gives an empty
  // list, which the pairsList check relies on.
  for (const QModelIndex &index :
       control<QListView>(window, list).selectionModel()->selectedIndexes())
    rows << index.row();
  return rows;
}

}  // namespace

// What the learner finds when the test window opens.
class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  void embeddedQuiz() {
    const auto window = openWindow();
    QCOMPARE(window->windowTitle(), embeddedContent().title);
    QCOMPARE(shownRow(*window, u"phraseList"_s, 0), u"плюя си на ръцете"_s);
    QCOMPARE(shownRow(*window, u"meaningList"_s, 0),
             u"без пречки и затруднение, лесно и много добре"_s);
    // Both phrase lists are checked the same way: 25 rows each, with only the first row selected.
    for (const QString &list : {u"phraseList"_s, u"meaningList"_s}) {
      QCOMPARE(control<QListView>(*window, list).model()->rowCount(), 25);
      QCOMPARE(selectedRows(*window, list), QList<int>{0});
    }
    QVERIFY(selectedRows(*window, u"pairsList"_s).isEmpty());
    QCOMPARE(control<TextBox>(*window, u"infoBox"_s).text(), embeddedContent().instructions);
    QCOMPARE(control<QLabel>(*window, u"statusLabel"_s).text(), u"Оставащи:"_s);
    QVERIFY(!button(*window, Button::Grade).isEnabled());
    QVERIFY(control<PictureBox>(*window, u"picturePanel"_s).pixmap().isNull());
  }

  // The test sets the window's outer width, frame included, and the places
  // of the phrase lists.
  void layoutOfTheQuiz_data() {
    QTest::addColumn<WindowLayout>("layout");
    // A default-constructed WindowLayout, so this row checks the geometry for whatever values its
    // members default to.
    QTest::newRow("embedded") << WindowLayout{};
    QTest::newRow("its own") << WindowLayout{9000, 300, 3000, 3450, 5000};
  }
  void layoutOfTheQuiz() {
    QFETCH(WindowLayout, layout);
    Content content = embeddedContent();
    // Only the layout differs from the embedded content, so any change in geometry comes from it.
    content.layout = layout;
    const auto window = openWindow(content);
    // frameGeometry includes the window frame, matching the outer width that the layout gives in
    // twips.
    QCOMPARE(window->frameGeometry().width(), twipsToPixels(layout.outerWidth));
    // Only the left edge and width come from the layout; the top of 480 and height of 2055 twips
    // are the same for both rows.
    QCOMPARE(control<QWidget>(*window, u"phraseList"_s).geometry(),
             twipsRect(layout.leftListLeft, 480, layout.leftListWidth, 2055));
    QCOMPARE(control<QWidget>(*window, u"meaningList"_s).geometry(),
             twipsRect(layout.rightListLeft, 480, layout.rightListWidth, 2055));
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
