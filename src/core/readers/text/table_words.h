// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct TableCell;

// The words a table's cells are known by, in Bulgarian and English, in
// any case and with a colon after them: the keys of the rows that are no
// items (Заглавие, Указание, Предаване and the exam's settings), and the words a heading row puts
// over the phrases and the meanings.
namespace TableWords {

bool isTitle(const TableCell &cell);
bool isInstruction(const TableCell &cell);
bool isHandIn(const TableCell &cell);
// A key of the exam's settings (Подредба, Оценки...).
bool isSetting(const TableCell &cell);
// Any of the keys above.
bool isKey(const TableCell &cell);
// The word of a key's cell: without case, a trailing colon and blanks.
QString keyWord(const TableCell &cell);
// Whether `phrase` and `meaning`, side by side, are the heading a table
// may repeat anywhere: Израз and Значение (Phrase and Meaning).
bool isHeading(const TableCell &phrase, const TableCell &meaning);
// Whether they are a heading as teachers write one over a sheet's table:
// also Фраза, Идиом, Дума, Понятие, Термин, Пословица, Поговорка, Въпрос
// (Term, Word, Idiom, Expression, Question) over Значение, Отговор,
// Обяснение, Определение, Смисъл (Definition, Answer, Explanation), in
// the plural too, and numbered ("1. Израз", "№ Израз").
bool isCommonHeading(const TableCell &phrase, const TableCell &meaning);

}  // namespace TableWords
