// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/model/quiz_settings.h"

// One item of a matching quiz: a phrase of the left list and its meaning in
// the right list, with further explanation lines and an optional picture.
struct QuizItem {
  QString phrase;
  QString meaning;
  // Lines shown after the relation line when the item is explained.
  QStringList explanation;
  // Absolute path of the item's picture file; empty when it has none. The
  // picture is decoded only when it is first shown.
  QString picture;
};

// Where the two phrase lists stand and how wide the window is, in twips.
struct WindowLayout {
  int outerWidth = 11250;
  int leftListLeft = 120;
  int leftListWidth = 4135;
  int rightListLeft = 4360;
  int rightListWidth = 6575;
};

// Everything a quiz is made of: its title, the window layout, the
// instructions shown at start-up, its items, and meanings that belong to no
// item (distractors), which stand in the right list like any other.
struct Content {
  QString title;
  WindowLayout layout;
  // Lines separated by CR LF, as the information box shows them.
  QString instructions;
  QList<QuizItem> items;
  QStringList distractors;
  // The folder the teacher named for handing the results in, as an
  // absolute path, or the address of a folder on a server (see
  // HandInAddress) as written; empty when the quiz names none.
  QString handInFolder;
  // The line the hand-in folder was named on; 0 when it was not.
  int handInLine = 0;
  // What the teacher set to give the quiz as an exam.
  QuizSettings settings;
};
