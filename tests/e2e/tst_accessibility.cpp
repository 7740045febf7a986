#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "fixtures/contents.h"
#include "fixtures/learner.h"
#include "settings/appearance_dialog.h"
#include "ui/picture_viewer.h"
#include "ui/quiz_window.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// What a screen reader finds: every control of the three windows has a role
// and a name, and the lists expose their rows.
namespace {

struct Found {
  QAccessible::Role role;
  QString name;
};

// Every visible control below `widget`, by its accessible interface.
QList<Found> controls(QWidget *widget) {
  QList<Found> found;
  QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(widget)};
  while (!pending.isEmpty()) {
    QAccessibleInterface *item = pending.takeFirst();
    if (!item || item->state().invisible) continue;
    found << Found{item->role(), item->text(QAccessible::Name)};
    if (item->role() == QAccessible::List) continue;  // its rows are checked apart
    for (int i = 0; i < item->childCount(); ++i) pending << item->child(i);
  }
  return found;
}

const QSet<QAccessible::Role> kNamed = {QAccessible::Button,      QAccessible::PushButton,
                                        QAccessible::List,        QAccessible::EditableText,
                                        QAccessible::Graphic,     QAccessible::Slider,
                                        QAccessible::RadioButton, QAccessible::StaticText,
                                        QAccessible::MenuItem};

QList<QString> unnamed(QWidget *window) {
  QList<QString> missing;
  for (const Found &control : controls(window))
    if (kNamed.contains(control.role) && control.name.trimmed().isEmpty())
      missing << QString::number(control.role);
  return missing;
}

int count(QWidget *window, QAccessible::Role role) {
  int n = 0;
  for (const Found &control : controls(window)) n += control.role == role;
  return n;
}

QString accessibleName(QWidget &widget) {
  return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void quizWindow() {
    const auto window = openWindow();
    QCOMPARE(unnamed(window.get()), QList<QString>());
    QCOMPARE(count(window.get(), QAccessible::List), 3);
    QVERIFY(count(window.get(), QAccessible::Button) + count(window.get(), QAccessible::PushButton) >= 4);
    QCOMPARE(accessibleName(control<QWidget>(*window, u"picturePanel"_s)), u"Картина"_s);

    // The phrase list exposes its 25 rows, each named by its phrase.
    QAccessibleInterface *list =
        QAccessible::queryAccessibleInterface(&control<QWidget>(*window, u"phraseList"_s));
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), u"Посочете елемента в релацията"_s);
    QCOMPARE(list->childCount(), 25);
    QCOMPARE(list->child(0)->text(QAccessible::Name), shownRow(*window, u"phraseList"_s, 0));

    QCOMPARE(accessibleName(button(*window, Button::Record)), u"Избрах"_s);
    QCOMPARE(accessibleName(control<QWidget>(*window, u"statusLabel"_s)), u"Оставащи:"_s);
  }

  void appearanceDialog() {
    const auto window = openWindow();
    window->openAppearanceDialog();
    AppearanceDialog *dialog = window->appearanceDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(unnamed(dialog), QList<QString>());
    QCOMPARE(count(dialog, QAccessible::Slider), 3);
    QCOMPARE(count(dialog, QAccessible::RadioButton), 3);
    QAccessibleInterface *sizes =
        QAccessible::queryAccessibleInterface(&control<QWidget>(*dialog, u"sizeList"_s));
    QCOMPARE(sizes->childCount(), 7);
  }

  void pictureViewer() {
    const auto window = openWindow(contentWithPictures());
    clickRow(*window, u"phraseList"_s, window->session().phrases().rowOfKey(2));
    window->openPicture();
    PictureViewer *viewer = window->pictureViewer();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(unnamed(viewer), QList<QString>());
    QCOMPARE(count(viewer, QAccessible::Graphic), 1);  // it shows a picture now
  }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
