// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Names for a file's questions, in their order, distinct so that the
// learner can tell them apart in the chooser. `titles` and `texts` hold,
// for each question, its own title and the text it shows on one line,
// either maybe empty. A question is named by its title, else the start of
// its text, else `fileName` with its number among the questions. A file's
// only question without a title takes `fileName`: the name is the window's
// title, where the file says more than the start of a text shown below it.
// A name that comes again gets " (2)", " (3)"...
QStringList questionNames(const QStringList &titles, const QStringList &texts, const QString &fileName);

// The first words of `text`, about forty characters, cut between words and
// ended with "…" when the text goes on.
QString startOfText(const QString &text);
