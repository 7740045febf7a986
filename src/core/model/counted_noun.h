// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "1 израз", "5 израза": a count with the form of the noun that Bulgarian
// puts after it.
QString counted(qsizetype count, const QString &one, const QString &many);
