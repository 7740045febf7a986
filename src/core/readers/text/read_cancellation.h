// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

// A request to stop reading a quiz file: the window raises the flag from
// its own thread when the learner presses "Отказ", and the readers on the
// thread that reads check it as they go (a zip entry as it unpacks, the XML
// of a spreadsheet token by token, a table row by row, GIFT question by
// question) and stop. A read that stopped gives no quiz.
class ReadCancellation {
 public:
  // While a Scope lives, the readers on its thread check `flag`; readers
  // on other threads, and on this one without a Scope, never stop.
  class Scope {
   public:
    explicit Scope(const std::atomic_bool &flag);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

   private:
    const std::atomic_bool *m_outer;
  };

  // Whether the read on this thread is asked to stop.
  static bool requested();
};
