// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/readers/read_quiz_file.h"
#include "core/readers/text/quiz_file.h"

class QWidget;

// Reads a quiz file off the window's thread, so that opening one never
// freezes the window: it is redrawn while the file is read, under a busy
// cursor, and takes no input; past a second a progress window with "Отказ"
// stands over it, and "Отказ" stops the read (the readers check the
// request as they go).
class QuizFileLoader {
 public:
  using Reader = std::function<QuizFile(const QString &path)>;

  // `window` is the window the progress window stands over; `read` reads
  // a file on the other thread.
  explicit QuizFileLoader(QWidget *window, Reader read = readQuizFile);

  // What the file at `path` gave, once read; nothing when the learner
  // stopped the read, or when another read is still going on.
  std::optional<QuizFile> read(const QString &path);

  // How long a read goes on before the progress window shows.
  static constexpr int kPatienceMs = 1000;

 private:
  QWidget *m_window;
  const Reader m_read;
  bool m_reading = false;
};
