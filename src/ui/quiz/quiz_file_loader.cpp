// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/quiz_file_loader.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

#include "core/readers/text/read_cancellation.h"

using namespace Qt::Literals::StringLiterals;

QuizFileLoader::QuizFileLoader(QWidget *window, Reader read) : m_window(window), m_read(std::move(read)) {}

std::optional<QuizFile> QuizFileLoader::read(const QString &path) {
  if (m_reading) return std::nullopt;
  m_reading = true;
  m_stop = false;
  QuizFile file;
  std::unique_ptr<QThread> thread(QThread::create([this, &file, path] {
    const ReadCancellation::Scope scope(m_stop);
    file = m_read(path);
  }));
  QEventLoop loop;
  QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  thread->start();
  // The first second the window is only redrawn: what the learner does
  // meanwhile waits for the quiz it is meant for.
  QTimer::singleShot(kPatienceMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!thread->isFinished()) {
    QProgressDialog progress(u"Тестът се чете…"_s, u"Отказ"_s, 0, 0, m_window);
    progress.setObjectName(u"readingProgress"_s);
    progress.setWindowTitle(u"Zorva"_s);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [this] { m_stop = true; });
    progress.show();
    loop.exec();
  }
  thread->wait();
  QGuiApplication::restoreOverrideCursor();
  m_reading = false;
  if (m_stop) return std::nullopt;
  return file;
}
