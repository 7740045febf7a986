// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QTimer>
#include <QPushButton>
#include <QTest>

#include "app/qt_translations.h"
#include "ui/quiz_dialogs.h"

using namespace Qt::Literals::StringLiterals;

// Qt's own dialogs speak Bulgarian: a standard button reads "Отказ".
class TestQtTranslations : public QObject {
  Q_OBJECT

 private slots:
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
    QCOMPARE(QuizDialogs::standard().quizFilePath(nullptr), QString());
    QCOMPARE(cancel, u"Отказ"_s);
  }
};

int main(int argc, char *argv[]) {
  // A lab machine's English system locale.
  qputenv("LANG", "C.UTF-8");
  qputenv("LC_ALL", "C.UTF-8");
  QApplication app(argc, argv);
  TestQtTranslations test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_translations.moc"
