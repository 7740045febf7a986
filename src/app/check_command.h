#pragma once

#include <QList>
#include <QStringList>

class QTextStream;

// zorva --check: reads each quiz file and writes to `out`, for a usable
// file, one line "FILE: N items, M distractors, K pictures" (one per
// question, "FILE [name]: ...", when a GIFT file holds several), and for a
// file with problems its problemLines(). A folder stands for its .zorva
// and .gift files; one without any gives "FOLDER: no test files (.zorva,
// .gift)" and no problem. Returns 0 when every file is usable, 1 when any
// has a problem. Needs no display: Qt Core and Qt Gui only.
int checkFiles(const QStringList &files, QTextStream &out);
