// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "core/session/appearance.h"
#include "core/model/numbers.h"
#include "fixtures/learner.h"
#include "settings/appearance_dialog.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// How the appearance dialog looks when it opens: window, menu and the
// design of every control.
class TestAppearanceDialogLayout : public QObject {
  Q_OBJECT

 private:
  // The default appearance that the one dialog edits for the whole test case.
  Appearance m_appearance;
  // Created once in initTestCase and deleted in cleanupTestCase, so every test function inspects
  // the same dialog.
  AppearanceDialog *m_dialog = nullptr;

  // Looks up the dialog's child by object name through the fixtures' control(); the type is
  // QWidget unless another is asked for.
  template <typename Control = QWidget>
  Control &named(const QString &name) { return control<Control>(*m_dialog, name); }

 private slots:
  void initTestCase() {
    m_dialog = new AppearanceDialog(m_appearance);
    m_dialog->show();
    // Waits until the window is exposed, so the pixel read in theWindow sees the painted
    // background.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
  }

  void cleanupTestCase() { delete m_dialog; }

  void theWindow() {
    QCOMPARE(m_dialog->windowTitle(), u"Формиране на цвят/избор на шрифт"_s);
    QWidget &client = *m_dialog->centralWidget();
    // The client area must measure 5535 by 4710 twips as the fixtures' twipsRect turns them into
    // pixels; only the size is compared, not the position.
    QCOMPARE(client.size(), twipsRect(0, 0, 5535, 4710).size());
    // A pixel near the corner shows the default window background, mid grey.
    QCOMPARE(pixel(client, {2, 2}), QColor(128, 128, 128));
    QCOMPARE(client.font().family(), u"Times New Roman"_s);
    QCOMPARE(client.font().pointSizeF(), 12.0);
    // The menu bar lies wholly above the client area.
    QVERIFY(m_dialog->menuBar()->geometry().bottom() < client.geometry().top());
  }

  // "Запис" and "Отказ", each chosen with Alt and its first letter.
  void menu() {
    // Exactly these two actions, in this order, and no others.
    QCOMPARE(m_dialog->menuBar()->actions(),
             (QList<QAction *>{&named<QAction>(u"saveAction"_s), &named<QAction>(u"cancelAction"_s)}));
    // The ampersand makes the letter after it the Alt shortcut.
    QCOMPARE(named<QAction>(u"saveAction"_s).text(), u"&Запис"_s);
    QCOMPARE(named<QAction>(u"cancelAction"_s).text(), u"&Отказ"_s);
    for (QAction *action : m_dialog->menuBar()->actions()) QVERIFY(action->isVisible());
  }

  void controls_data() {
    QTest::addColumn<QWidget *>("control");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("spokenName");

    // Adds one data row; an empty spokenName means the accessible name is expected from the
    // caption or the tooltip.
    auto row = [](const char *name, QWidget *control, QRect twips, const QString &caption,
                  const QString &tooltip, const QString &spokenName = {}) {
      QTest::newRow(name) << control << twips << caption << tooltip << spokenName;
    };
    // For labels: finds the control by its caption text through the fixtures' label(), so the
    // caption both locates the control and is checked.
    auto captioned = [this, &row](const char *name, QRect twips, const QString &caption,
                                  const QString &tooltip) {
      row(name, &label(*m_dialog, caption), twips, caption, tooltip);
    };
    // Rects are in twips, as left, top, width, height.
    row("swatch", &named(u"swatch"_s), {240, 120, 5055, 915}, {}, u"Получен изходен цвят"_s);
    captioned("letter red", {120, 1560, 320, 315}, u"Ч"_s, {});
    captioned("letter green", {120, 2040, 320, 315}, u"З"_s, {});
    captioned("letter blue", {120, 2520, 320, 315}, u"С"_s, {});
    // Found by object name, not by caption, since its text changes once colours are mixed; Цвят is
    // its text before any mixing.
    row("colour label", &named(u"colourLabel"_s), {795, 1150, 4020, 255}, u"Цвят"_s,
        u"Показва цифровата стойност на формирания цвят в 16-ична бройна система "_s);
    captioned("size label", {3860, 3450, 1490, 285}, u"Размер  шрифт"_s,
              u"Показва размера на буквите във формирания текст "_s);
    captioned("window colour label", {4200, 1560, 1155, 285}, u"Цвят форма"_s,
              u"За настройване цвета на фона на формата "_s);
    captioned("field colour label", {4200, 2040, 1155, 285}, u"Фон текст"_s,
              u"За настройване цвета на фона в текстовите полета "_s);
    captioned("text colour label", {4200, 2520, 1155, 285}, u"Цвят текст"_s,
              u" За настройване цвета на текста в текстовите полета "_s);
    // The sliders' spoken names end with the window colour, the group checked when the dialog
    // opens.
    row("red slider", &named(u"redSlider"_s), {440, 1560, 3000, 315}, {},
        u"Промяна на стойн остта на червената съставка "_s, u"Червено, цвят на формата"_s);
    row("green slider", &named(u"greenSlider"_s), {440, 2040, 3000, 315}, {},
        u"Промяна на стойн остта на зелената съставка "_s, u"Зелено, цвят на формата"_s);
    row("blue slider", &named(u"blueSlider"_s), {440, 2520, 3000, 315}, {},
        u"Промяна на стойн остта на синята съставка "_s, u"Синьо, цвят на формата"_s);
    captioned("red value", {3440, 1560, 315, 315}, u"R"_s,
              u"Цифрова стойност на червения цвят в обхвата [0 - 255] "_s);
    captioned("green value", {3440, 2040, 315, 315}, u"G"_s,
              u"Цифрова стойност на зеления цвят в обхвата [0 - 255] "_s);
    captioned("blue value", {3440, 2520, 315, 315}, u"B"_s,
              u"Цифрова стойност на синия цвят в обхвата [0 - 255] "_s);
    row("window option", &named(u"windowOption"_s), {3860, 1560, 345, 285}, {},
        u" За настройване цвета на фона на формата "_s, u"Цвят на формата"_s);
    row("field option", &named(u"fieldOption"_s), {3860, 2040, 345, 285}, {},
        u" За настройване цвета на фона в текстовите полета "_s,
        u"Фон на текстовите полета"_s);
    row("text option", &named(u"textOption"_s), {3860, 2520, 345, 285}, {},
        u" За настройване цвета на текста в текстовите полета "_s, u"Цвят на текста"_s);
    row("size list", &named(u"sizeList"_s), {3840, 3840, 855, 735}, {},
        u" Определя размера на буквите "_s, u"Размер на буквите"_s);
    row("sample", &named(u"sample"_s), {600, 4200, 2655, 405}, {},
        u"Полето илюстрира шрифт, размер на букви, цвят и фон на букви "_s);
  }

  // Place in twips, caption and tooltip; every control is shown and named
  // for assistive tools by its caption or, without one, its tooltip; the
  // sliders, the option buttons and the size list by what they set.
  void controls() {
    QFETCH(QWidget *, control);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QString, spokenName);

    // Converts the twips to pixels and compares the whole geometry, the position within the parent
    // included.
    QCOMPARE(control->geometry(), twipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    QCOMPARE(control->toolTip(), tooltip);
    QVERIFY(control->isVisible());
    // Only labels have their text compared; for other controls the caption column feeds only the
    // spoken name.
    if (auto *captionLabel = qobject_cast<QLabel *>(control)) QCOMPARE(captionLabel->text(), caption);
    const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    // Expected name: the spoken name if given, else the caption, else the tooltip. The swatch,
    // with neither, must be named Получен изходен цвят; the red slider, Червено, цвят на формата.
    QCOMPARE(name, !spokenName.isEmpty() ? spokenName : caption.isEmpty() ? tooltip : caption);
  }

  // Three colour groups: window, field background, field text.
  void threeOptionsTheFirstChosen() {
    // Counts every radio button under the dialog, so a fourth group would fail here.
    QCOMPARE(m_dialog->findChildren<QRadioButton *>().size(), 3);
    QVERIFY(named<QRadioButton>(u"windowOption"_s).isChecked());
  }

  void labelsSmallCentred() {
    // Every label is checked, the value labels and the colour label included.
    for (QLabel *caption : m_dialog->findChildren<QLabel *>()) {
      QCOMPARE(caption->font().family(), u"Times New Roman"_s);
      QCOMPARE(caption->font().pointSizeF(), 9.75);
      QCOMPARE(caption->alignment(), Qt::AlignCenter);
    }
  }

  void componentColours() {
    // A component's letter and its value label share one colour: 192 in that component's channel,
    // 0 in the others.
    const QColor colours[] = {QColor(192, 0, 0), QColor(0, 192, 0), QColor(0, 0, 192)};
    const QString letters[] = {u"Ч"_s, u"З"_s, u"С"_s};
    const QString values[] = {u"R"_s, u"G"_s, u"B"_s};
    for (int k = 0; k < 3; ++k) {
      QCOMPARE(label(*m_dialog, letters[k]).palette().color(QPalette::WindowText), colours[k]);
      QCOMPARE(label(*m_dialog, values[k]).palette().color(QPalette::WindowText), colours[k]);
    }
  }

  void sizeList() {
    const QAbstractItemModel &sizes = *named<QListView>(u"sizeList"_s).model();
    QList<QString> rows;
    for (int row = 0; row < sizes.rowCount(); ++row) rows << sizes.index(row, 0).data().toString();
    // Seven sizes, 8 to 14 points; the list's own font is 9.75 points, like the labels'.
    QCOMPARE(rows, (QList<QString>{u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s}));
    QCOMPARE(named(u"sizeList"_s).font().pointSizeF(), 9.75);
    QCOMPARE(named<TextBox>(u"sample"_s).text(), u"Шрифт"_s);
    // The sample shows the font but takes no typing.
    QVERIFY(named<TextBox>(u"sample"_s).isReadOnly());
  }

  void sliderSteps() {
    for (const QString &name : kSliders) {
      const QSlider &slider = named<QSlider>(name);
      QCOMPARE(slider.orientation(), Qt::Horizontal);
      QCOMPARE(slider.minimum(), 0);
      QCOMPARE(slider.maximum(), 255);
      QCOMPARE(slider.singleStep(), 1);
      // Arrow keys move a component by 1 and Page Up or Page Down by 10, within 0 to 255.
      QCOMPARE(slider.pageStep(), 10);
    }
  }

  // The swatch has the focus first; Tab goes on through the sliders, the
  // size list, the sample and the option buttons.
  void tabOrder() {
    // Expected order: swatch, the fixtures' sliders, size list, sample, then the fixtures' option
    // buttons.
    const QList<QString> expected = QList<QString>{u"swatch"_s} + kSliders +
                                    QList<QString>{u"sizeList"_s, u"sample"_s} + kOptions;
    QWidget *first = &named(u"swatch"_s);
    // The swatch holds the focus as soon as the dialog is shown.
    QCOMPARE(m_dialog->focusWidget(), first);
    QList<QString> chain;
    QWidget *widget = first;
    // Walks the circular focus chain once, from the swatch back to it, keeping only the listed
    // names, so labels, the menu and other widgets in between do not count; do-while records the
    // starting widget too.
    do {
      if (expected.contains(widget->objectName())) chain << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, expected);
  }
};

// Needs a full QApplication, since the dialog is made of widgets.
QTEST_MAIN(TestAppearanceDialogLayout)
#include "tst_appearance_dialog_layout.moc"
