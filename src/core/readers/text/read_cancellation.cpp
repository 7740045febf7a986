// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/text/read_cancellation.h"

namespace {

// The flag of the read on this thread: each thread reads one file at a
// time, and the readers need not pass the flag down to every part.
thread_local const std::atomic_bool *t_flag = nullptr;

}  // namespace

ReadCancellation::Scope::Scope(const std::atomic_bool &flag) : m_outer(t_flag) { t_flag = &flag; }

ReadCancellation::Scope::~Scope() { t_flag = m_outer; }

bool ReadCancellation::requested() { return t_flag != nullptr && t_flag->load(std::memory_order_relaxed); }
