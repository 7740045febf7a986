// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// What a file is when it cannot be a quiz at all, told from its first bytes
// and its name's ending `suffix`: a Word or Writer document, a PDF, a
// picture, an archive or another binary file. A sentence, in Bulgarian,
// that names it and says how to make a quiz from it; empty for text.
QString foreignFileMessage(QByteArrayView bytes, const QString &suffix);
