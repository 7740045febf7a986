// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTemporaryDir;

// Qt's own dialogs (files, printing) keep their state, such as the last
// folder visited, in QtProject.conf under the user's configuration folder.
// Zorva writes nothing unless the learner saves: for the run, that state
// lives in `folder`, a temporary folder that goes with the program.
void keepQtSettingsIn(const QTemporaryDir &folder);
