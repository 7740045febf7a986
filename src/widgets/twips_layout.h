// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QColor;
class QFont;
class QMainWindow;
class QWidget;

// Places a control on its window, position and size given in twips.
void placeInTwips(QWidget &widget, int left, int top, int width, int height);

// Names a control for screen readers, and gives it a tooltip when it has one.
void describe(QWidget &widget, const QString &name, const QString &tooltip = {});

// The client area of a window of fixed size: width and height in twips, its
// background colour, and the font its controls take.
QWidget *makeClientArea(QMainWindow &window, int width, int height, const QColor &background, const QFont &font);
