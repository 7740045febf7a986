#pragma once

#include <QString>

class QWidget;

// Places a control on its window, position and size given in twips.
void placeInTwips(QWidget &widget, int left, int top, int width, int height);

// Names a control for screen readers, and gives it a tooltip when it has one.
void describe(QWidget &widget, const QString &name, const QString &tooltip = {});
