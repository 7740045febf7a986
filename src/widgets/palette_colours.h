// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QWidget;

// Background and text colour of a window, label, list or text box.
void setBackground(QWidget &widget, const QColor &colour);
void setTextColour(QWidget &widget, const QColor &colour);
