#pragma once

#include <QList>
#include <QStringList>

class QTextStream;
struct Problem;

// The problems of `file` as the teacher reads them: "FILE:LINE: message",
// or "FILE: message" for one about the whole file.
QStringList problemLines(const QString &file, const QList<Problem> &problems);

// zorva --check: for every file, one line "FILE: N items, M distractors,
// K pictures" per test it holds, or its problems, one per line. Returns 0
// when every file is good, 1 when any has a problem.
int checkFiles(const QStringList &files, QTextStream &out);
