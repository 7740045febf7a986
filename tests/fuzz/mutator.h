// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <random>

// Mutations of a seed input: byte flips, bytes and tokens that mean
// something to one of the formats read, cuts, repeats, and splices with
// another seed. With a fixed seed for the random numbers a run repeats
// exactly. The result is at most 64 KiB.
QByteArray mutated(QByteArray input, const QList<QByteArray> &seeds, std::mt19937 &random);
