// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fixtures/contents.h"
#include "fixtures/dialog_answers.h"
#include "fixtures/learner.h"
#include "settings/appearance_dialog.h"
#include "ui/pictures/picture_viewer.h"
#include "ui/quiz/quiz_window.h"
#include "ui/quiz/result_window.h"
#include "widgets/announcer.h"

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
    QCOMPARE(list->text(QAccessible::Name), u"Изрази"_s);
    QCOMPARE(list->childCount(), 25);
    QCOMPARE(list->child(0)->text(QAccessible::Name), shownRow(*window, u"phraseList"_s, 0));

    QCOMPARE(accessibleName(button(*window, Button::Record)), u"Избрах"_s);
    // The lists are told apart by name; their tooltips stay.
    QCOMPARE(accessibleName(control<QWidget>(*window, u"meaningList"_s)), u"Значения"_s);
    QCOMPARE(accessibleName(control<QWidget>(*window, u"pairsList"_s)), u"Записани двойки"_s);
    QCOMPARE(control<QWidget>(*window, u"meaningList"_s).toolTip(), u"Посочете елемента в релацията"_s);
    QCOMPARE(accessibleName(control<QWidget>(*window, u"markBox"_s)), u"Оценка на избраната двойка"_s);
    QCOMPARE(control<QWidget>(*window, u"markBox"_s).toolTip(), u"зелено - Вярно; червено - Грешно"_s);
    QCOMPARE(accessibleName(control<QWidget>(*window, u"statusLabel"_s)), u"Оставащи:"_s);
  }

  // What happened is heard through a notification, wherever the focus is:
  // each press, a new attempt. The focus stays on the button pressed.
  void whatHappenedIsHeard() {
    const auto window = openWindow(contentWith(4, 1));
    auto *notification = window->findChild<Announcer *>();
    QVERIFY(notification);
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(notification);
    QCOMPARE(heard->role(), QAccessible::Notification);

    clickPair(*window, 0, 0);
    QCOMPARE(heard->text(QAccessible::Name),
             u"Записано: "_s + phraseOf(0) + u" — "_s + meaningOf(0) + u". Остават 3."_s);
    QVERIFY(notification->isVisible());
    QCOMPARE(notification->size(), QSize(0, 0));  // it shows nothing on screen
    QCoreApplication::processEvents();  // a learner's presses come in turns of their own
    clickButton(*window, Button::Record);
    QCOMPARE(heard->text(QAccessible::Name), u"Изберете израз и значение."_s);
    QCOMPARE(QApplication::focusWidget(), &button(*window, Button::Record));
    clickRow(*window, u"pairsList"_s, 0);
    clickButton(*window, Button::TakeBack);  // no pairs: nothing to ask
    QCoreApplication::processEvents();
    window->startAgain();
    QCOMPARE(heard->text(QAccessible::Name), u"Нов опит: "_s + contentWith(4, 1).title + u". Остават 4."_s);
    // What is said in one turn is heard together: the time is up, and
    // where the result went.
    QCoreApplication::processEvents();
    notification->say(u"Времето изтече."_s);
    notification->say(u"Предадено."_s);
    QCOMPARE(heard->text(QAccessible::Name), u"Времето изтече. Предадено."_s);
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
    QCOMPARE(sizes->text(QAccessible::Name), u"Размер на буквите"_s);
    // The sliders say which colour they mix, the option buttons which
    // colour they choose.
    QCOMPARE(accessibleName(control<QWidget>(*dialog, u"redSlider"_s)), u"Червено, цвят на формата"_s);
    QCOMPARE(accessibleName(control<QWidget>(*dialog, u"fieldOption"_s)), u"Фон на текстовите полета"_s);
    chooseOption(control<QRadioButton>(*dialog, u"textOption"_s));
    QCOMPARE(accessibleName(control<QWidget>(*dialog, u"blueSlider"_s)), u"Синьо, цвят на текста"_s);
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

  // The menu bar reads "Exit", "Color", "Тест"; the menu its five commands.
  void quizMenu() {
    const auto window = openWindow();
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(window->menuBar());
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QStringList items;
    for (int i = 0; i < bar->childCount(); ++i) {
      QCOMPARE(bar->child(i)->role(), QAccessible::MenuItem);
      items << bar->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(items, (QStringList{u"Exit"_s, u"Color"_s, u"Тест"_s}));

    QAccessibleInterface *menu =
        QAccessible::queryAccessibleInterface(&control<QMenu>(*window, u"quizMenu"_s));
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QStringList commands;
    for (int i = 0; i < menu->childCount(); ++i)
      if (menu->child(i)->role() == QAccessible::MenuItem) commands << menu->child(i)->text(QAccessible::Name);
    QCOMPARE(commands, (QStringList{u"Отвори тест…"_s, u"Нов опит"_s, u"Предай отново"_s, u"Резултат…"_s,
                                    u"Запази резултата…"_s, u"Печат…"_s, u"Резултати на класа…"_s}));
  }

  // The result window names every control; its table is read row by row,
  // each cell by its text under its column's heading.
  void resultWindow() {
    const auto window = openWindow(contentWith(4, 1));
    clickPairsAndGrade(*window, u"0:0 1:4 2:2"_s);
    window->showResult();
    ResultWindow *result = window->resultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QCOMPARE(unnamed(result), QList<QString>());
    QVERIFY(count(result, QAccessible::PushButton) >= 3);

    QAccessibleInterface *table =
        QAccessible::queryAccessibleInterface(&control<QWidget>(*result, u"resultTable"_s));
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), u"Отговори по редове"_s);
    QAccessibleTableInterface *cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 4);
    QCOMPARE(cells->columnCount(), 4);
    QCOMPARE(cells->columnDescription(2), u"Оценка"_s);
    const QStringList rows[] = {{phraseOf(0), meaningOf(0), u"ДА"_s, meaningOf(0)},
                                {phraseOf(1), meaningOf(4), u"НЕ"_s, meaningOf(1)},
                                {phraseOf(2), meaningOf(2), u"ДА"_s, meaningOf(2)},
                                {phraseOf(3), u"—"_s, u"НЕ"_s, meaningOf(3)}};
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column)
        QCOMPARE(cells->cellAt(row, column)->text(QAccessible::Name), rows[row][column]);
  }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
