// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Looks at a PDF's bytes before a PDF library does.
namespace PdfScan {

// Whether the file names an object stream or a cross-reference stream
// (/ObjStm, /XRef), also spelt with #-escapes (/Obj#53tm): Zorva's results
// hold neither, and an object stream is how a small file unpacks into
// gigabytes before its first object can be read.
bool hasObjectStreams(const QByteArray &pdf);

}  // namespace PdfScan
