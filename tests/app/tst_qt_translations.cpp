#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "app/qt_translations.h"

using namespace Qt::Literals::StringLiterals;

// Qt's own dialogs speak Bulgarian: a standard button reads "Отказ".
class TestQtTranslations : public QObject {
  Q_OBJECT

 private slots:
  void standardButtonsSpeakBulgarian() {
    QVERIFY(installQtTranslations(*QCoreApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), u"Отказ"_s);
  }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
