// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The words a screen reader speaks for the learner: the learner who cannot
// see the lists hears what a sighted one reads off the window.

// "Верни: 22 от 25 (88 %)", as the result shows it too.
QString gradeLine(int rightPairs, int items, int percent);
// "phrase — meaning": a dash a listener hears where the phrase ends.
QString spokenPair(const QString &phrase, const QString &meaning);
// "Остават 24.", "Остава 1.", "Всички изрази са записани."
QString spokenRemaining(int remaining);
// The information box's lines as one utterance.
QString spokenLines(const QString &information);
