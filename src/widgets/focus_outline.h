// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The keyboard focus made visible where the style shows none: a list
// without a current row, a read-only box without a text cursor, a picture.
// Called at the end of a paint event of `surface` (a widget, or the
// viewport of a list or text box), it draws a dotted black line of 2
// pixels, `inset` pixels inside the surface's edge.
void drawFocusOutline(QWidget &surface, int inset = 0);
