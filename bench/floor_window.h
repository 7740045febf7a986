// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QWidget;

// The floor of every start-up figure: a window of the same kinds of
// widgets as the quiz window, with the same texts and fonts and the lists
// sorted with the Bulgarian collator, and no logic at all.
std::unique_ptr<QWidget> floorWindow();
