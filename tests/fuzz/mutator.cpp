// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mutator.h"

#include <algorithm>

namespace {

// Applied once after all steps, so an input may grow past it between steps.
constexpr qsizetype kMaxInputBytes = 64 * 1024;

// Built once on first use; these are the pieces that case 1 inserts.
const QList<QByteArray> &tokens() {
  static const QList<QByteArray> tokens = {
      "\t", "\"", "\"\"", "\r", "\n", "\r\n", "\n\n", " ", "#", "{", "}", "->", "=", "~", "::", "\\", "\\n",
      "//", "[html]", "[markdown]", "<b>", "</p>", "<br>", "<", ">", "&", "&#x41;", "&#1114112;", "&amp;",
      "&#", "\xff", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", QByteArray(1, '\0'),
      "\x01", "\x7f", "\xc2\x85", "\xef\xbb\xbf", "Заглавие\t", "Указание\t", "Title:\t", "Израз\tЗначение\n",
      "$CATEGORY:", "../", "/etc/passwd", "C:\\", "https://", "\t\t\t\t\t", "= -> ",
      "good.png", "sub/good.gif", "broken.png", "huge.png", "text.jpg", "inside.png", "outside.png", "up/",
      "\x89PNG\r\n\x1a\n", "GIF89a", "BM", "\xff\xd8\xff"};
  return tokens;
}

}  // namespace

QByteArray mutated(QByteArray input, const QList<QByteArray> &seeds, std::mt19937 &random) {
  // Between one and six mutations for each call.
  const int steps = 1 + random() % 6;
  for (int step = 0; step < steps; ++step) {
    // The position may equal the size, so inserts can append; on empty input both position and
    // length are 0.
    const qsizetype at = input.isEmpty() ? 0 : random() % (input.size() + 1);
    // From 1 to the smaller of the size and 64; a 10-byte input gives 1 to 10.
    const qsizetype length = input.isEmpty() ? 0 : 1 + random() % std::min<qsizetype>(input.size(), 64);
    switch (random() % 7) {
      case 0:
        // Flips one random bit; at the end position nothing changes.
        if (at < input.size()) input[at] = char(input.at(at) ^ (1 << (random() % 8)));
        break;
      case 1:
        input.insert(at, tokens().at(random() % tokens().size()));
        break;
      case 2:
        input.remove(at, length);
        break;
      case 3:
        // Inserts the slice again 1 to 40 times at its own start, which can multiply the size
        // quickly.
        input.insert(at, input.mid(at, length).repeated(1 + random() % 40));
        break;
      case 4:
        input.truncate(at);
        break;
      case 5: {
        // The seeds must not be empty, since their count is the divisor.
        const QByteArray &other = seeds.at(random() % seeds.size());
        // Keeps the head before the position and appends the other seed from a random offset on.
        input = input.left(at) + other.mid(other.isEmpty() ? 0 : random() % other.size());
        break;
      }
      default:
        if (at < input.size()) input[at] = char(random() % 256);
        break;
    }
  }
  return input.left(kMaxInputBytes);
}
