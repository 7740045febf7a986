// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/classwork/class_results.h"
#include "core/export/class_table.h"
#include "core/export/result_document.h"
#include "core/handin/outbox_courier.h"
#include "core/model/embedded_content.h"
#include "core/readers/read_quiz_file.h"
#include "core/storage/atomic_file_writer.h"
#include "floor_window.h"
#include "hostile_inputs.h"
#include "ui/classwindow/class_results_window.h"
#include "ui/dialogs/learner_name_dialog.h"
#include "ui/quiz/quiz_window.h"
#include "whole_quiz.h"

// One process of the benchmarks, from nothing to a window shown and painted
// once, then ending:
//   floor      a window of the same kinds of widgets with the same texts and
//              fonts, the lists sorted with the Bulgarian collator, no logic;
//   start      the quiz window on the embedded quiz;
//   file PATH  the quiz window on the quiz in PATH, read from the file;
//   class DIR  the class results window on the folder of results DIR,
//              shown while the results are read;
//   class-table DIR  the same, until the table shows every result;
//   results N DIR  N results of the embedded quiz, each of its own learner,
//              written into DIR;
//   collect DIR  the results in DIR collected with the summary, the
//              statistics and the table, and no window shown: the memory a
//              class's folder costs;
//   quiz       the quiz window, then a whole quiz taken on it;
//   read PATH  the quiz file in PATH read, as the window reads one, and no
//              window shown: the memory a file costs the readers;
//   write DIR  the hostile inputs and their floors written into DIR, to be
//              read each by a process of its own;
//   hand-in URL SECONDS  a result handed in to the WebDAV folder URL
//              through the outbox, SECONDS allowed a request, and no window
//              shown: prints how the try ended and its milliseconds;
//   save-dialog  the quiz window graded, "Запази резултата…", a name typed
//              and "Напред" pressed: prints the milliseconds from the press
//              to the save dialog shown;
//   save-dialog-floor  a window and the same save dialog opened on it, no
//              logic: prints the milliseconds from the call to the dialog
//              shown.
// Before it ends it prints its peak and private memory, in KiB.
namespace {

void showAndPaint(QWidget &window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qWarning("the window was not exposed");
  window.grab();
}

void showFloor() {
  const std::unique_ptr<QWidget> window = floorWindow();
  showAndPaint(*window);
}

// Watches for dialogs as they show: answers the name dialog with a name and
// "Напред", starting the clock, and stops it when the save dialog shows,
// which it then cancels.
class DialogClock : public QObject {
 public:
  QElapsedTimer clock;
  qint64 shownAfter = -1;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto *name = qobject_cast<LearnerNameDialog *>(watched)) {
      QMetaObject::invokeMethod(
          name,
          [name, this] {
            name->findChild<QLineEdit *>(QStringLiteral("learnerName"))->setText(QStringLiteral("Иван Петров"));
            QPushButton *next = nullptr;
            for (QPushButton *button : name->findChildren<QPushButton *>())
              if (button->text() == QStringLiteral("Напред")) next = button;
            clock.start();
            next->click();
          },
          Qt::QueuedConnection);
    } else if (auto *files = qobject_cast<QFileDialog *>(watched)) {
      shownAfter = clock.nsecsElapsed();
      QMetaObject::invokeMethod(files, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
  }
};

void printDialogTime(const DialogClock &watch) { std::printf("dialog-ms: %.3f\n", double(watch.shownAfter) / 1e6); }

void saveDialogAfterName(DialogClock &watch) {
  QuizWindow window;
  takeWholeQuiz(window.session());
  showAndPaint(window);
  window.findChild<QAction *>(QStringLiteral("saveResultAction"))->trigger();
  printDialogTime(watch);
}

// The save dialog as the program opens it, proposing the same kind of name
// in the home folder, after a dialog with a line to type in has come and
// gone, as the name dialog does before it.
void saveDialogFloor(DialogClock &watch) {
  QMainWindow window;
  showAndPaint(window);
  {
    QDialog name(&window);
    new QLineEdit(&name);
    new QPushButton(QStringLiteral("Напред"), &name);
    showAndPaint(name);
  }
  watch.clock.start();
  QFileDialog::getSaveFileName(&window, QStringLiteral("Запази резултата"),
                               QDir::home().filePath(QStringLiteral("Идиоми – Иван Петров – 2026-12-13.pdf")),
                               QStringLiteral("PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
  printDialogTime(watch);
}

void writeResults(int count, const QString &folder) {
  MatchingSession session(embeddedContent());
  takeWholeQuiz(session);
  for (int learner = 1; learner <= count; ++learner) {
    const ResultDocument document(
        AnswerSheet::of(session, {QStringLiteral("Ученик %1").arg(learner), QStringLiteral("7 б")}));
    AtomicFileWriter::writeNew(folder, document.fileName(), document.pdf());
  }
}

void handIn(const QString &address, int seconds) {
  MatchingSession session(embeddedContent());
  takeWholeQuiz(session);
  const QByteArray pdf = ResultDocument(AnswerSheet::of(session, {QStringLiteral("Ученик"), QStringLiteral("7 б")})).pdf();
  const QTemporaryDir outbox;
  OutboxCourier courier(nullptr, outbox.filePath(QStringLiteral("outbox")));
  courier.setTimeout(std::chrono::seconds(seconds));
  QEventLoop loop;
  QObject::connect(&courier, &OutboxCourier::delivered, &loop, [&loop] {
    std::printf("delivered\n");
    loop.quit();
  });
  QObject::connect(&courier, &OutboxCourier::notDelivered, &loop, [&loop](const QString &, const QString &why) {
    std::printf("not delivered: %s\n", qPrintable(why));
    loop.quit();
  });
  QElapsedTimer clock;
  clock.start();
  QString why;
  if (courier.handIn(address, QStringLiteral("hand-in.pdf"), pdf, why).isEmpty()) return;
  loop.exec();
  std::printf("ms: %lld\n", clock.elapsed());
}

void printMemory() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:") || line.startsWith("RssAnon:")) std::printf("%s\n", line.constData());
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const char *mode = argc > 1 ? argv[1] : "floor";
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  DialogClock watch;
  app.installEventFilter(&watch);
  if (std::strcmp(mode, "floor") == 0) {
    showFloor();
  } else if (std::strcmp(mode, "save-dialog") == 0) {
    saveDialogAfterName(watch);
  } else if (std::strcmp(mode, "save-dialog-floor") == 0) {
    saveDialogFloor(watch);
  } else if (std::strcmp(mode, "write") == 0 && argc > 2) {
    HostileInputs(QString::fromLocal8Bit(argv[2]));
    return 0;
  } else if (std::strcmp(mode, "results") == 0 && argc > 3) {
    writeResults(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
    return 0;
  } else if (std::strcmp(mode, "hand-in") == 0 && argc > 3) {
    handIn(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
  } else if (std::strcmp(mode, "collect") == 0 && argc > 2) {
    const ClassResults results = ClassResults::collect(QString::fromLocal8Bit(argv[2]));
    const ClassTable table(results);
    std::printf("%lld rows, %lld figures\n", qlonglong(table.rows.size()), qlonglong(table.figures.rows.size()));
  } else if (std::strcmp(mode, "read") == 0 && argc > 2) {
    const QuizFile file = readQuizFile(QString::fromLocal8Bit(argv[2]));
    std::printf("%lld problems\n", qlonglong(file.problems.size()));
  } else if (std::strncmp(mode, "class", 5) == 0 && argc > 2) {
    QuizDialogs dialogs = QuizDialogs::standard();
    ClassResultsWindow window(QString::fromLocal8Bit(argv[2]), dialogs);
    showAndPaint(window);
    if (std::strcmp(mode, "class-table") == 0) {
      if (!QTest::qWaitFor([&window] { return !window.isReading(); }, 60000)) qWarning("the table was not read");
      window.grab();
    }
  } else if (std::strcmp(mode, "file") == 0 && argc > 2) {
    const QuizFile file = readQuizFile(QString::fromLocal8Bit(argv[2]));
    if (!file.isUsable()) return 1;
    QuizWindow window(file.quizzes.constFirst());
    showAndPaint(window);
  } else {
    QuizWindow window;
    showAndPaint(window);
    if (std::strcmp(mode, "test") == 0) {
      takeWholeQuiz(window.session());
      window.repaint();
    }
  }
  printMemory();
  return 0;
}
