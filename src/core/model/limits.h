// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// How much a quiz file may hold. The limits keep a quiz one a learner can
// take on one screen, and keep a broken or hostile file from costing more
// than a little time and memory.
namespace QuizFileLimits {
constexpr qint64 kMaxFileBytes = 1024 * 1024;
constexpr int kMinItems = 2;
constexpr int kMaxItems = 200;
constexpr int kMaxDistractors = 50;
constexpr int kMaxCellChars = 300;
constexpr int kMaxQuestions = 100;
constexpr int kMaxProblems = 100;
constexpr qint64 kMaxPictureBytes = 5 * 1024 * 1024;
constexpr int kMaxPictureSide = 4096;
// A spreadsheet (.ods, .xlsx) is a zip archive of XML parts. Only the parts
// its first sheet needs are unpacked, each up to kMaxPartBytes and all of
// them together up to kMaxUnpackedBytes, counted as they unpack: a zip may
// claim any size. The XML nests at most kMaxXmlDepth elements deep; no tag
// is longer than kMaxXmlTagBytes, no text between tags (nor comment)
// longer than kMaxXmlTextBytes (an Excel cell holds at most 32,767
// characters), and no element has more than kMaxXmlAttributes attributes
// nor sees more namespaces declared (the largest a spreadsheet program
// writes, the root of Calc's content.xml, has about 2 KiB and 36
// attributes, all but one declaring a namespace; Qt's reader spends time
// that grows with their product); a part holds at most kMaxXmlMarkup tags,
// attributes, references, comments and the like: more than the most a part
// may unpack to holds when Calc writes it (one in about 28 bytes), and
// 4.5 MiB of a worksheet (one in about 12), far past any quiz's sheet. A
// workbook's first kMaxSheets sheets are looked at, and a sheet holds a
// quiz in at most kMaxSheetRows filled rows, numbered up to kMaxRowNumber.
constexpr qint64 kMaxPartBytes = 8 * 1024 * 1024;
constexpr qint64 kMaxUnpackedBytes = 16 * 1024 * 1024;
constexpr int kMaxXmlDepth = 64;
constexpr qsizetype kMaxXmlTagBytes = 8 * 1024;
constexpr qsizetype kMaxXmlTextBytes = 256 * 1024;
constexpr int kMaxXmlAttributes = 64;
constexpr qsizetype kMaxXmlMarkup = 400000;
constexpr int kMaxSheets = 256;
constexpr int kMaxSheetRows = 2000;
constexpr int kMaxRowNumber = 1 << 24;
}  // namespace QuizFileLimits
