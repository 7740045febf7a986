// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/text/table_words.h"

#include <QRegularExpression>
#include <QStringList>

#include "core/readers/text/quiz_settings_reader.h"
#include "core/readers/text/table_rows.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Compares by the key word, so case, one trailing colon and the blanks around the word do not
// matter.
bool isOneOf(const TableCell &cell, const QStringList &words) { return words.contains(TableWords::keyWord(cell)); }

// A heading's word without a number or sign before it: "1.", "2)", "№".
bool isHeadingWord(const TableCell &cell, const QStringList &words) {
  // Strips a leading one- or two-digit number with an optional '.' or ')', or a '№' or '#', and
  // the blanks after it. "1. Израз" and "12)изрази" both reduce to a bare heading word.
  static const QRegularExpression numbering(u"^(\\d{1,2}[.)]?|№|#)\\s*"_s);
  return words.contains(TableWords::keyWord(cell).remove(numbering));
}

const QStringList kTitleWords = {u"заглавие"_s, u"title"_s};
const QStringList kInstructionWords = {u"указание"_s, u"указания"_s, u"instructions"_s};
const QStringList kHandInWords = {u"предаване"_s, u"hand-in"_s, u"hand in"_s};
const QStringList kPhraseWords = {u"израз"_s, u"phrase"_s};
const QStringList kMeaningWords = {u"значение"_s, u"meaning"_s};
const QStringList kCommonPhraseWords = {
    u"израз"_s,     u"изрази"_s,    u"фраза"_s,      u"фрази"_s,       u"идиом"_s,    u"идиоми"_s,
    u"дума"_s,      u"думи"_s,      u"понятие"_s,    u"понятия"_s,     u"термин"_s,   u"термини"_s,
    u"пословица"_s, u"пословици"_s, u"поговорка"_s,  u"поговорки"_s,   u"въпрос"_s,   u"въпроси"_s,
    u"phrase"_s,    u"phrases"_s,   u"term"_s,       u"terms"_s,       u"word"_s,     u"words"_s,
    u"idiom"_s,     u"idioms"_s,    u"expression"_s, u"expressions"_s, u"question"_s, u"questions"_s};
const QStringList kCommonMeaningWords = {u"значение"_s,    u"значения"_s,  u"отговор"_s,     u"отговори"_s,
                                         u"обяснение"_s,   u"обяснения"_s, u"определение"_s, u"определения"_s,
                                         u"смисъл"_s,      u"meaning"_s,   u"meanings"_s,    u"definition"_s,
                                         u"definitions"_s, u"answer"_s,    u"answers"_s,     u"explanation"_s};

}  // namespace

namespace TableWords {

// Case-folds the text, chops one trailing colon, then trims. So "Title:" and "Заглавие :" give
// "title" and "заглавие".
QString keyWord(const TableCell &cell) {
  QString word = cell.text.toCaseFolded();
  if (word.endsWith(u':')) word.chop(1);
  return word.trimmed();
}

bool isTitle(const TableCell &cell) { return isOneOf(cell, kTitleWords); }
bool isInstruction(const TableCell &cell) { return isOneOf(cell, kInstructionWords); }
bool isHandIn(const TableCell &cell) { return isOneOf(cell, kHandInWords); }
// The settings' words are held by QuizSettingsReader, which this asks with the cell's key word.
bool isSetting(const TableCell &cell) { return QuizSettingsReader::isKey(keyWord(cell)); }
bool isKey(const TableCell &cell) { return isTitle(cell) || isInstruction(cell) || isHandIn(cell) || isSetting(cell); }

// Both cells must match: Израз alone over some other word is no heading.
bool isHeading(const TableCell &phrase, const TableCell &meaning) {
  return isOneOf(phrase, kPhraseWords) && isOneOf(meaning, kMeaningWords);
}

// Both cells must match their broader lists, each allowing a number or sign before its word.
bool isCommonHeading(const TableCell &phrase, const TableCell &meaning) {
  return isHeadingWord(phrase, kCommonPhraseWords) && isHeadingWord(meaning, kCommonMeaningWords);
}

}  // namespace TableWords
