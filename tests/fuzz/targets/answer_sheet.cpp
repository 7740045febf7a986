// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// A result's metadata packet, as a learner could forge it: a sheet or a
// reason, never both nor neither; a sheet within the limits, whose answers
// are whole; and a sheet written again reads back the same.
#include "core/sheet/answer_sheet_xmp.h"
#include "core/model/limits.h"
#include "fuzz/promises.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString brokenSheetPromise(const std::optional<AnswerSheet> &sheet, const QString &whyNot) {
  if (!sheet) return whyNot.isEmpty() ? u"no sheet and no reason"_s : QString();
  if (!whyNot.isEmpty()) return u"a sheet and a reason: "_s + whyNot;
  const QuizResult &result = sheet->result;
  if (result.rows.isEmpty() || result.rows.size() > QuizFileLimits::kMaxItems || result.rows.size() != result.items)
    return u"%1 answers of %2 items"_s.arg(result.rows.size()).arg(result.items);
  if (sheet->learner.name.trimmed().isEmpty()) return u"a sheet without a name"_s;
  QString again;
  const std::optional<AnswerSheet> reread = AnswerSheetXmp::read(AnswerSheetXmp::write(*sheet), &again);
  if (!reread) return u"written again, refused: "_s + again;
  if (reread->learner.name != sheet->learner.name.trimmed() || reread->result.gradeLine() != result.gradeLine() ||
      reread->result.rows.size() != result.rows.size())
    return u"written again, read otherwise"_s;
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
  QString whyNot;
  const std::optional<AnswerSheet> sheet = AnswerSheetXmp::read(input, &whyNot);
  if (const QString broken = brokenSheetPromise(sheet, whyNot); !broken.isEmpty()) failOn(broken, input);
  return 0;
}
