// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What every fuzz target shares: libFuzzer calls LLVMFuzzerInitialize once
// before the first input (so does the replay driver), which starts Qt and
// lays out the folder of pictures below.

// A folder that lasts as long as the program, with the pictures a quiz may
// name, good and bad: good.png, sub/good.gif, broken.png (not a picture),
// huge.png (a header that claims 5000 x 5000), text.jpg, and the links
// inside.png (to good.png), outside.png (to a picture beside the folder)
// and up (to the folder above).
QString pictureFolder();

// A folder of its own for the target's input files, inside pictureFolder().
QString inputPath(const QString &name);
