// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Whether the XML of a spreadsheet part keeps its markup within what any
// spreadsheet program writes, checked on the bytes before Qt's reader sees
// them: UTF-8 (the bytes checked are the characters read), no document type
// (no entity can be declared), no tag longer than
// QuizFileLimits::kMaxXmlTagBytes, no text between tags longer than
// QuizFileLimits::kMaxXmlTextBytes, no element with more than
// QuizFileLimits::kMaxXmlAttributes attributes and no more namespace
// declarations in force at once than that, and at most
// QuizFileLimits::kMaxXmlMarkup tags, attributes, references, comments and
// the like in all. Qt's reader spends time that grows with the square of an element's
// attributes, and with the namespaces in force for each name it looks up,
// so one hostile element could hold it for minutes; and each tag,
// attribute or reference costs it more than the bytes of text it takes, so
// a part dense with them would cost a few times a plain part of its size,
// as would one text of megabytes, which the reader gathers whole.
//
// Crowded is the count of tags and the like passed, before any other
// bound: a document or sheet too large or too richly formatted for a
// quiz, which its program opens, rather than a damaged one.
enum class MarkupCheck { Bounded, Crowded, Unbounded };
MarkupCheck checkMarkup(QByteArrayView xml);

// QuizFileLimits::kMaxXmlMarkup as a teacher reads it: "400 000".
QString maxMarkupShown();
