// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <clocale>

#include "app/bulgarian_system_locale.h"
#include "app/qt_translations.h"
#include "ui/dialogs/quiz_dialogs.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The words Qt's file and print dialogs show in English: headings, file
// types, sizes, months, and the print dialog's options.
const QStringList kEnglishWords{
    u"Folder"_s,  u"Drive"_s,     u"File"_s,    u"Files"_s,      u"Shortcut"_s, u"Unknown"_s,  u"bytes"_s,
    u"byte"_s,    u"Name"_s,      u"Size"_s,    u"Type"_s,       u"Kind"_s,     u"Date"_s,     u"Modified"_s,
    u"Look"_s,    u"Back"_s,      u"Forward"_s, u"Parent"_s,     u"Directory"_s, u"Create"_s,  u"New"_s,
    u"List"_s,    u"View"_s,      u"Detail"_s,  u"Open"_s,       u"Cancel"_s,   u"Computer"_s, u"Recent"_s,
    u"Jan"_s,     u"Feb"_s,       u"Mar"_s,     u"Apr"_s,        u"May"_s,      u"Jun"_s,      u"Jul"_s,
    u"Aug"_s,     u"Sep"_s,       u"Oct"_s,     u"Nov"_s,        u"Dec"_s,      u"AM"_s,       u"PM"_s,
    u"Pages"_s,   u"Page"_s,      u"Double"_s,  u"Sided"_s,      u"Printing"_s, u"Off"_s,      u"Long"_s,
    u"Short"_s,   u"side"_s,      u"binding"_s, u"Specify"_s,    u"ranges"_s,   u"Print"_s,    u"Printer"_s,
    u"Properties"_s, u"Copies"_s, u"Collate"_s, u"Reverse"_s,    u"Color"_s,    u"Grayscale"_s, u"Options"_s,
    u"Output"_s,  u"Settings"_s,  u"Location"_s, u"Local"_s,     u"Write"_s,    u"All"_s,      u"Odd"_s,
    u"Even"_s,    u"Current"_s,   u"Selection"_s, u"Advanced"_s, u"conflicts"_s};

// Every cell and heading of `model` under `root`.
QStringList textsOf(const QAbstractItemModel &model, const QModelIndex &root) {
  QStringList texts;
  for (int column = 0; column < model.columnCount(root); ++column) {
    texts << model.headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model.rowCount(root); ++row) texts << model.index(row, column, root).data().toString();
  }
  return texts;
}

// What a dialog shows or can show at a click: its widgets' texts, tips and
// items, shown or behind a button or tab, and its views' cells.
QStringList textsOf(const QWidget &dialog) {
  QStringList texts{dialog.windowTitle()};
  for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
    texts << widget->toolTip();
    if (auto *label = qobject_cast<const QLabel *>(widget)) texts << label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget)) texts << button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(widget)) texts << box->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget)) texts << edit->placeholderText();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    if (auto *tabs = qobject_cast<const QTabWidget *>(widget))
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    if (auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model())
      texts << textsOf(*view->model(), view->rootIndex());
  }
  return texts;
}

// The texts that hold an English word.
QStringList english(const QStringList &texts) {
  static const QRegularExpression word(u"[A-Za-z]+"_s);
  QStringList found;
  for (const QString &text : texts)
    for (const QRegularExpressionMatch &match : word.globalMatch(text))
      if (kEnglishWords.contains(match.captured(), Qt::CaseInsensitive)) found << text;
  found.removeDuplicates();
  return found;
}

// The modal dialog of type T that opens next, handed to `look` once
// `ready` holds for it, then cancelled.
template <typename T>
void whenOpen(const std::function<bool(T &)> &ready, const std::function<void(T &)> &look) {
  QTimer::singleShot(100, [ready, look] {
    auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (QTest::qWaitFor([&] { return ready(*dialog); })) look(*dialog);
    dialog->reject();
  });
}

}  // namespace

// Qt's own dialogs speak Bulgarian under a lab's English system locale,
// whose sizes and dates Qt's file dialog would otherwise show.
class TestQtTranslations : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(installQtTranslations(*QCoreApplication::instance())); }

  void standardButtonsSpeakBulgarian() {
    QVERIFY(installQtTranslations(*QCoreApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), u"Отказ"_s);
    QCOMPARE(QLocale().language(), QLocale::Bulgarian);
  }

  // Under an English system locale, the file dialog the quiz window asks
  // in is Qt's own, in Bulgarian, not the desktop's in English.
  void fileDialogIsQtsOwn() {
    QVERIFY(installQtTranslations(*QCoreApplication::instance()));
    QString cancel;
    QTimer::singleShot(200, [&cancel] {
      auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
        cancel = buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&');
      dialog->reject();
    });
    QCOMPARE(QuizDialogs::standard().quizFilePath(nullptr, {}), QString());
    QCOMPARE(cancel, u"Отказ"_s);
  }

  // Qt read a Bulgarian system locale; the environment, which other
  // programs inherit, and the C library's locale are the system's again.
  void givesTheSystemsLocaleBack() {
    QCOMPARE(QLocale::system().language(), QLocale::Bulgarian);
    QCOMPARE(qgetenv("LC_ALL"), "C.UTF-8");
    QVERIFY(!qEnvironmentVariableIsSet("LANGUAGE"));
    QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), QByteArray(std::setlocale(LC_NUMERIC, "")));
  }

  // The open dialog the quiz window asks in is Qt's own, and its list of
  // a folder (a folder and a file of 75 bytes from 13 December 2025) holds
  // no English word, its detailed view's sizes, types and dates among them.
  void fileDialogSaysNoEnglishWord() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"папка"_s));
    QFile quiz(folder.filePath(u"тест.zorva"_s));
    QVERIFY(quiz.open(QIODevice::WriteOnly) && quiz.write(QByteArray(75, 'x')) == 75 && quiz.flush());
    QVERIFY(quiz.setFileTime(QDateTime(QDate(2025, 12, 13), QTime(10, 5)), QFileDevice::FileModificationTime));
    quiz.close();
    QStringList texts;
    whenOpen<QFileDialog>(
        [&folder](QFileDialog &dialog) {
          const auto *model = dialog.findChild<QFileSystemModel *>();
          dialog.setDirectory(folder.path());
          const QModelIndex root = model->index(folder.path());
          return model->rowCount(root) == 2 && !model->index(0, 2, root).data().toString().isEmpty() &&
                 !model->index(1, 2, root).data().toString().isEmpty();
        },
        [&texts](QFileDialog &dialog) { texts = textsOf(dialog); });
    QCOMPARE(QuizDialogs::standard().quizFilePath(nullptr, {}), QString());
    QVERIFY2(texts.contains(u"Папка"_s), qPrintable(texts.join(u" | ")));
    QVERIFY2(!texts.filter(u"13.12.25"_s).isEmpty(), qPrintable(texts.join(u" | ")));
    QCOMPARE(english(texts), QStringList());
  }

  // The print dialog, its options and the tip of its page ranges among
  // them, holds no English word.
  void printDialogSaysNoEnglishWord() {
    QStringList texts;
    whenOpen<QPrintDialog>([](QPrintDialog &) { return true; },
                           [&texts](QPrintDialog &dialog) { texts = textsOf(dialog); });
    QPrinter printer;
    QVERIFY(!QuizDialogs::standard().setUpPrinter(nullptr, printer));
    QVERIFY2(texts.contains(u"Двустранен печат"_s), qPrintable(texts.join(u" | ")));
    QCOMPARE(english(texts), QStringList());
  }

  // Pages the print dialog cannot read are refused in Bulgarian.
  void printDialogRefusesPagesInBulgarian() {
    QString refusal;
    whenOpen<QPrintDialog>([](QPrintDialog &) { return true; }, [&refusal](QPrintDialog &dialog) {
      dialog.findChild<QRadioButton *>(u"pagesRadioButton"_s)->setChecked(true);
      dialog.findChild<QLineEdit *>(u"pagesLineEdit"_s)->setText(u"едно"_s);
      QTimer::singleShot(100, [&refusal] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
          refusal = box->windowTitle() + u": "_s + box->text();
          box->accept();
        }
      });
      dialog.accept();
    });
    QPrinter printer;
    QVERIFY(!QuizDialogs::standard().setUpPrinter(nullptr, printer));
    QVERIFY2(refusal.startsWith(u"Неправилно зададени страници: „едно“ не е записано правилно"_s), qPrintable(refusal));
  }
};

int main(int argc, char *argv[]) {
  // A lab machine's English system locale.
  qputenv("LANG", "C.UTF-8");
  qputenv("LC_ALL", "C.UTF-8");
  BulgarianSystemLocale locale;
  QApplication app(argc, argv);
  locale.settle();
  TestQtTranslations test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_translations.moc"
