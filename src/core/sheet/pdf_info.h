// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

struct AnswerSheet;

// The document information of a result's PDF, which `pdfinfo`, file
// managers and PDF readers show: the title, the learner as the author,
// the quiz as the subject and the grade as the keywords. Qt's PDF writer
// sets the title alone; qpdf rewrites the file with the rest.
class PdfInfo {
 public:
  // `pdf` with its information set; empty when `pdf` cannot be read.
  static QByteArray withInfoOf(const QByteArray &pdf, const AnswerSheet &sheet);
};
