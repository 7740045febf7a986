// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/quiz_file_loader.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

#include "core/readers/text/read_cancellation.h"

using namespace Qt::Literals::StringLiterals;

QuizFileLoader::QuizFileLoader(QWidget *window, Reader read) : m_window(window), m_read(std::move(read)) {}

// The read owns what it touches: a read stopped with "Отказ" ends on its
// own on the pool's thread, and the window never waits for it.
std::optional<QuizFile> QuizFileLoader::read(const QString &path) {
  if (m_reading) return std::nullopt;
  m_reading = true;
  auto stop = std::make_shared<std::atomic_bool>(false);
  const QFuture<QuizFile> future = QtConcurrent::run([stop, read = m_read, path] {
    const ReadCancellation::Scope scope(*stop);
    return read(path);
  });
  QFutureWatcher<QuizFile> watcher;
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
  watcher.setFuture(future);
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  // The first second the window is only redrawn: what the learner does
  // meanwhile waits for the quiz it is meant for.
  QTimer::singleShot(kPatienceMs, &loop, &QEventLoop::quit);
  if (!future.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!future.isFinished()) {
    QProgressDialog progress(u"Тестът се чете…"_s, u"Отказ"_s, 0, 0, m_window);
    progress.setObjectName(u"readingProgress"_s);
    progress.setWindowTitle(u"Zorva"_s);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [stop, &loop] {
      *stop = true;
      loop.quit();
    });
    progress.show();
    loop.exec();
  }
  QGuiApplication::restoreOverrideCursor();
  m_reading = false;
  if (*stop || !future.isFinished()) return std::nullopt;
  return future.result();
}
