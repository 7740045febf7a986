// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include "app/run_settings.h"
#include "fixtures/dialog_answers.h"
#include "fixtures/learner.h"
#include "settings/appearance_dialog.h"
#include "ui/quiz/quiz_window.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

// The learner's home and every folder a desktop program may write to, all
// in one empty folder made before the application starts.
QTemporaryDir &home() {
  static QTemporaryDir folder;
  return folder;
}
QTemporaryDir &runtime() {
  static QTemporaryDir folder;
  return folder;
}

void pointHomeAtAnEmptyFolder() {
  const QString path = home().path();
  qputenv("HOME", path.toUtf8());
  for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
    qunsetenv(name);
  qputenv("XDG_RUNTIME_DIR", runtime().path().toUtf8());
}

QStringList filesUnder(const QString &folder) {
  QStringList found;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found << it.next();
  return found;
}

}  // namespace

// A whole run that saves nothing writes nothing: the learner's home stays
// empty through every command but saving and printing.
class TestWritesNothing : public QObject {
  Q_OBJECT

 private slots:
  void wholeRunWithoutSaving() {
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).startsWith(home().path()));
    {
      const auto window = openWindow();
      DialogAnswers answers;
      answers.answer(*window);
      control<QAction>(*window, u"colorAction"_s).trigger();
      slideTo(control<QSlider>(*window->appearanceDialog(), u"redSlider"_s), 40);
      control<QAction>(*window->appearanceDialog(), u"saveAction"_s).trigger();

      clickPair(*window, 0, 1);
      clickButton(*window, Button::Explain);
      control<QAction>(*window, u"startAgainAction"_s).trigger();  // drops the pairs: Да
      QStringList pairs;
      for (int item = 0; item < 25; ++item) pairs << u"%1:%1"_s.arg(item);
      clickPairsAndGrade(*window, pairs.join(u' '));
      clickButton(*window, Button::Explain);
      control<QAction>(*window, u"showResultAction"_s).trigger();
      control<QAction>(*window, u"startAgainAction"_s).trigger();
      control<QAction>(*window, u"exitAction"_s).trigger();
      QCOMPARE(answers.asked, QStringList{u"drop pairs"_s});
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(filesUnder(home().path()), QStringList());
  }

  // Qt's own file and print dialogs, opened and cancelled, keep their state
  // out of the home folder.
  void dialogsCancelledWriteNothing() {
    const auto window = openWindow();
    QuizDialogs dialogs = QuizDialogs::standard();
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
      if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) dialog->reject();
    });
    cancel.start(100);
    QCOMPARE(dialogs.quizFilePath(window.get(), {}), QString());
    QCOMPARE(dialogs.savePath(window.get(), home().filePath(u"r.pdf"_s)), QString());
    QCOMPARE(dialogs.resultsFolder(window.get()), QString());
    QPrinter printer;
    QVERIFY(!dialogs.setUpPrinter(window.get(), printer));
    QCOMPARE(filesUnder(home().path()), QStringList());
  }
};

int main(int argc, char *argv[]) {
  pointHomeAtAnEmptyFolder();
  QApplication application(argc, argv);
  const QTemporaryDir qtSettings;
  keepQtSettingsIn(qtSettings);
  TestWritesNothing test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_writes_nothing.moc"
