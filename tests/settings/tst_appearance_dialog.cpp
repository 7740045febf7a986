// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "core/session/appearance.h"
#include "fixtures/learner.h"
#include "settings/appearance_dialog.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kTextColour(8, 0, 0);

// The labels of the slider values, by their tooltips.
const QString kValueLabels[] = {
    u"Цифрова стойност на червения цвят в обхвата [0 - 255] "_s,
    u"Цифрова стойност на зеления цвят в обхвата [0 - 255] "_s,
    u"Цифрова стойност на синия цвят в обхвата [0 - 255] "_s,
};

QColor centrePixel(QWidget &widget) { return pixel(widget, widget.rect().center()); }
// A spot of a text box right of its text.
QColor rightPixel(QWidget &widget) { return pixel(widget, {widget.width() - 6, widget.height() / 2}); }
// The corner of an option button, beside its round mark.
QColor optionPixel(QWidget &option) { return pixel(option, {1, 1}); }

QList<QColor> colours(const Appearance &appearance) {
  return {appearance.colours.begin(), appearance.colours.end()};
}

}  // namespace

// The dialog on an appearance value, driven through its widgets: it
// mixes the colours of three groups and picks a font size, writing into the
// value at once; "Запис" asks the window to take the value.
class TestAppearanceDialog : public QObject {
  Q_OBJECT

 private:
  // Opens the dialog as "Color" does.
  AppearanceDialog &open() {
    m_dialog = new AppearanceDialog(m_appearance);
    m_dialog->show();
    return *m_dialog;
  }

  template <typename Control = QWidget>
  Control &named(const QString &name) { return control<Control>(*m_dialog, name); }

  QString colourLabel() { return named<QLabel>(u"colourLabel"_s).text(); }
  QList<QString> valueLabels() {
    QList<QString> texts;
    for (const QString &tooltip : kValueLabels) texts << label(*m_dialog, tooltip).text();
    return texts;
  }
  QList<int> sliderValues() {
    QList<int> values;
    for (const QString &slider : kSliders) values << named<QSlider>(slider).value();
    return values;
  }
  QColor clientPixel() { return pixel(*m_dialog->centralWidget(), {2, 2}); }
  QColor swatchColour() { return centrePixel(named(u"swatch"_s)); }
  TextBox &sample() { return named<TextBox>(u"sample"_s); }

  // Chooses a menu command and waits until the dialog's window is gone.
  void chooseAndClose(const QString &command) {
    named<QAction>(command).trigger();
    QTRY_VERIFY(m_dialog.isNull());
  }

  Appearance m_appearance;
  QPointer<AppearanceDialog> m_dialog;

 private slots:
  void init() { m_appearance = Appearance(); }
  void cleanup() { delete m_dialog; }

  // The dialog shows the appearance and changes nothing until the learner
  // mixes: the sliders stand on the window background, whose option is
  // chosen, and the labels keep their captions.
  void openingShowsWithoutMixing() {
    open();
    QCOMPARE(colours(m_appearance), colours(Appearance()));
    QCOMPARE(m_appearance.pointSize, 12);
    QCOMPARE(sliderValues(), (QList<int>{0, 128, 0}));
    QCOMPARE(valueLabels(), (QList<QString>{u"R"_s, u"G"_s, u"B"_s}));
    QCOMPARE(colourLabel(), u"Цвят"_s);
    QVERIFY(named<QRadioButton>(u"windowOption"_s).isChecked());
    QCOMPARE(clientPixel(), kGrey);
    QCOMPARE(swatchColour(), QColor(0, 128, 0));
    QCOMPARE(rightPixel(sample()), kWhite);
    QCOMPARE(sample().palette().color(QPalette::Text), kTextColour);
    const QColor optionColours[] = {QColor(0, 128, 0), kWhite, kTextColour};
    for (int k = 0; k < 3; ++k) QCOMPARE(optionPixel(named(kOptions[k])), optionColours[k]);
  }

  void saveAsksTheWindowAndCloses() {
    open();
    QSignalSpy applied(m_dialog.data(), &AppearanceDialog::applied);
    chooseAndClose(u"saveAction"_s);
    QCOMPARE(applied.size(), 1);
    QCOMPARE(colours(m_appearance), colours(Appearance()));
  }

  void cancelCloses() {
    open();
    QSignalSpy applied(m_dialog.data(), &AppearanceDialog::applied);
    chooseAndClose(u"cancelAction"_s);
    QCOMPARE(applied.size(), 0);
  }

  void choosingAGroupMovesTheSlidersOnly() {
    open();
    chooseOption(named<QRadioButton>(u"fieldOption"_s));
    QCOMPARE(sliderValues(), (QList<int>{255, 255, 255}));
    QCOMPARE(valueLabels(), (QList<QString>{u"255"_s, u"255"_s, u"255"_s}));
    QCOMPARE(colourLabel(), u"Цвят в 10/16-тичен код = 16777215 /HFFFFFF"_s);
    QCOMPARE(swatchColour(), kWhite);
    QCOMPARE(clientPixel(), kGrey);
    QCOMPARE(colours(m_appearance), colours(Appearance()));

    chooseOption(named<QRadioButton>(u"fieldOption"_s));
    QCOMPARE(colours(m_appearance), colours(Appearance()));
  }

  // The moved component changes the group's colour at once, shown as a
  // number (red in the low byte) and on the swatch, the group's option
  // button and its preview.
  void slidersMixTheChosenGroup_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("mixed");
    QTest::addColumn<QString>("label");

    QTest::newRow("window background, red") << 0 << 0 << 128 << QColor(128, 128, 0)
                                            << u"Цвят в 10/16-тичен код = 32896 /H8080"_s;
    QTest::newRow("window background, all zero") << 0 << 1 << 0 << QColor(0, 0, 0)
                                                 << u"Цвят в 10/16-тичен код = 0 /H0"_s;
    QTest::newRow("field background, red") << 1 << 0 << 0 << QColor(0, 255, 255)
                                           << u"Цвят в 10/16-тичен код = 16776960 /HFFFF00"_s;
    QTest::newRow("text colour, blue") << 2 << 2 << 200 << QColor(8, 0, 200)
                                       << u"Цвят в 10/16-тичен код = 13107208 /HC80008"_s;
  }
  void slidersMixTheChosenGroup() {
    QFETCH(int, group);
    QFETCH(int, slider);
    QFETCH(int, value);
    QFETCH(QColor, mixed);
    QFETCH(QString, label);
    open();
    if (group != 0) chooseOption(named<QRadioButton>(kOptions[group]));
    QList<QColor> expected = colours(m_appearance);
    expected[group] = mixed;

    slideTo(named<QSlider>(kSliders[slider]), value);

    QCOMPARE(colours(m_appearance), expected);
    QCOMPARE(colourLabel(), label);
    QCOMPARE(valueLabels().at(slider), QString::number(value));
    QCOMPARE(swatchColour(), mixed);
    QCOMPARE(optionPixel(named(kOptions[group])), mixed);
    QCOMPARE(clientPixel(), group == 0 ? mixed : kGrey);
    QCOMPARE(rightPixel(sample()), group == 1 ? mixed : kWhite);
    QCOMPARE(sample().palette().color(QPalette::Text), group == 2 ? mixed : kTextColour);
  }

  void sampleTakesTheFontFamily() {
    m_appearance.fontFamily = u"DejaVu Sans"_s;
    open();
    QCOMPARE(sample().font().family(), u"DejaVu Sans"_s);
    QCOMPARE(m_appearance.fontFamily, u"DejaVu Sans"_s);
  }

  void sizeChoice_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("size");
    QTest::newRow("smallest") << 0 << 8;
    QTest::newRow("9") << 1 << 9;
    QTest::newRow("largest") << 6 << 14;
  }
  void sizeChoice() {
    QFETCH(int, row);
    QFETCH(int, size);
    open();
    QListView &sizes = named<QListView>(u"sizeList"_s);
    QCOMPARE(sizes.currentIndex().row(), 4);
    QCOMPARE(sample().font().pointSizeF(), 12.0);

    clickRow(sizes, row);

    QCOMPARE(sizes.currentIndex().row(), row);
    QCOMPARE(sample().font().pointSizeF(), double(size));
    QCOMPARE(m_appearance.pointSize, size);
  }

  void sizeByKeys() {
    open();
    for (int step = 0; step < 3; ++step) QTest::keyClick(&named(u"sizeList"_s), Qt::Key_Up);
    QCOMPARE(m_appearance.pointSize, 9);
  }

  // A size the list does not offer shows on the sample and stays.
  void sizeOutsideTheList() {
    m_appearance.pointSize = 20;
    open();
    QVERIFY(named<QListView>(u"sizeList"_s).selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(sample().font().pointSizeF(), 20.0);
    QCOMPARE(m_appearance.pointSize, 20);
  }

  // A dialog closed with another group chosen opens again on the window
  // background, and the sliders write into that group, the one they show.
  void reopeningMixesTheWindowBackground() {
    chooseOption(control<QRadioButton>(open(), u"textOption"_s));
    m_dialog->close();
    QTRY_VERIFY(m_dialog.isNull());

    open();
    QVERIFY(named<QRadioButton>(u"windowOption"_s).isChecked());
    QList<QColor> expected = colours(m_appearance);
    expected[Appearance::WindowBackground] = QColor(0, 10, 0);

    slideTo(named<QSlider>(u"greenSlider"_s), 10);

    QCOMPARE(colours(m_appearance), expected);
    QCOMPARE(clientPixel(), QColor(0, 10, 0));
  }
};

QTEST_MAIN(TestAppearanceDialog)
#include "tst_appearance_dialog.moc"
