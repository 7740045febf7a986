// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// zorva.results: qpdf's own words on a result it could not read or fill,
// and every file of a class's folder set apart with its reason. For a
// maintainer; silent unless QT_LOGGING_RULES turns it on:
// "zorva.results.debug=true".
Q_DECLARE_LOGGING_CATEGORY(resultLog)
