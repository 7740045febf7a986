// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <QThread>
#include <QTimer>

#include "core/readers/text/read_cancellation.h"
#include "ui/quiz/quiz_file_loader.h"

using namespace Qt::Literals::StringLiterals;

// A quiz file is read off the window's thread: a quick read gives its file
// as it was read, a slow one shows a progress window after a second, whose
// "Отказ" stops the read.
class TestQuizFileLoader : public QObject {
  Q_OBJECT

 private slots:
  void aQuickReadGivesItsFile() {
    QWidget window;
    QuizFileLoader loader(&window, [](const QString &path) { return QuizFile{{}, {{1, path}}, {}}; });
    const std::optional<QuizFile> read = loader.read(u"т.zorva"_s);
    QVERIFY(read);
    QCOMPARE(read->problems, (QList<Problem>{{1, u"т.zorva"_s}}));
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!window.findChild<QProgressDialog *>());
  }

  // The reader here waits for the request to stop, as the readers check
  // it; a second read asked meanwhile is refused. The window does not wait
  // for the read to end: it ends on its own, told to stop.
  void otkazStopsASlowRead() {
    QWidget window;
    window.show();
    std::atomic_bool stopped = false;
    QuizFileLoader loader(&window, [&stopped](const QString &) {
      for (int waited = 0; waited < 10000 && !ReadCancellation::requested(); waited += 5)
        QThread::msleep(5);
      stopped = ReadCancellation::requested();
      return QuizFile{};
    });
    bool busy = false;
    QString buttonText;
    std::optional<QuizFile> second = QuizFile{};
    QTimer::singleShot(QuizFileLoader::kPatienceMs + 300, &window, [&] {
      busy = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
      second = loader.read(u"друг.zorva"_s);
      auto *progress = window.findChild<QProgressDialog *>(u"readingProgress"_s);
      auto *cancel = progress ? progress->findChild<QPushButton *>() : nullptr;
      if (!cancel) return;
      buttonText = cancel->text();
      cancel->click();
    });
    QVERIFY(!loader.read(u"т.zorva"_s));
    QTRY_VERIFY(stopped);
    QVERIFY(busy);
    QCOMPARE(buttonText, u"Отказ"_s);
    QVERIFY(!second);
    QVERIFY(!QGuiApplication::overrideCursor());
  }
};

QTEST_MAIN(TestQuizFileLoader)
#include "tst_quiz_file_loader.moc"
