#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "core/session/choice_list.h"
#include "widgets/choice_list_view.h"

using namespace Qt::Literals::StringLiterals;

// A phrase too long for its list can still be read: hovering its row shows
// it in full, while a row that fits shows the list's own tooltip.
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
};

QTEST_MAIN(TestChoiceListView)
#include "tst_choice_list_view.moc"
