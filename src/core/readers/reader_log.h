// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// zorva.readers: why a reader refused a file, in the words of the library
// that refused it (libzip, Qt's XML reader) or the bound the file passed,
// beyond what the teacher is told. For a maintainer; silent unless
// QT_LOGGING_RULES turns it on: "zorva.readers.debug=true".
Q_DECLARE_LOGGING_CATEGORY(readerLog)
