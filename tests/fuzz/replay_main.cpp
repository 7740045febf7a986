// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target without libFuzzer, as every test run does in the
// normal and the sanitizer build: each file of the folders given (the
// target's corpus, the regression inputs), then fresh mutations of them
// from a fixed seed, ZORVA_FUZZ_INPUTS of them (100000 unless set). Inputs
// larger than kMaxMutatedBytes (a zip that unpacks to a gigabyte) are
// replayed but not mutated: each mutation would cost as much as the input,
// and libFuzzer under make fuzz reaches them all the same.
//
//   fuzz_TARGET FOLDER...
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

#include "mutator.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

constexpr qsizetype kMaxMutatedBytes = 64 * 1024;

QList<QByteArray> filesIn(int argc, char **argv) {
  QList<QByteArray> inputs;
  for (int i = 1; i < argc; ++i) {
    const QDir dir(QString::fromLocal8Bit(argv[i]));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
      QFile file(dir.filePath(name));
      if (file.open(QIODevice::ReadOnly)) inputs << file.readAll();
    }
  }
  return inputs;
}

void run(const QByteArray &input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}

}  // namespace

int main(int argc, char **argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  const QList<QByteArray> seeds = filesIn(argc, argv);
  if (seeds.isEmpty()) {
    std::fprintf(stderr, "no inputs in the folders given\n");
    return 2;
  }
  const int fresh = qEnvironmentVariableIsSet("ZORVA_FUZZ_INPUTS") ? qEnvironmentVariableIntValue("ZORVA_FUZZ_INPUTS")
                                                                    : 100000;
  QElapsedTimer timer;
  timer.start();
  QList<QByteArray> small;
  for (const QByteArray &seed : seeds) {
    run(seed);
    if (seed.size() <= kMaxMutatedBytes) small << seed;
  }
  std::mt19937 random(20261212);
  for (int i = 0; i < fresh && !small.isEmpty(); ++i) run(mutated(small.at(random() % small.size()), small, random));
  std::printf("%lld inputs replayed, %d fresh ones, in %lld ms\n", qlonglong(seeds.size()), fresh,
              qlonglong(timer.elapsed()));
  return 0;
}
