// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/begin_record.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>

#include "core/model/content.h"
#include "core/model/quiz_fingerprint.h"
#include "core/sheet/answer_sheet.h"

#include "core/model/limits.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The suffix ends every begin-record file name, and isNamedSo matches the same text. The two must
// change together.
const QString kSuffix = u" – начат опит.json"_s;
// The kind is written into every record and checked first on reading. Its last number marks the
// record's format.
const QString kKind = u"zorva-begin/1"_s;

// What no file name on any system holds.
QString safeForFileName(const QString &text) {
  static const QRegularExpression unsafe(u"[\\\\/:*?\"<>|\\x00-\\x1f]"_s);
  // simplified collapses runs of whitespace before the reserved characters and controls are
  // removed. The result is cut to 80 characters. For example, "  Тест\t3:A  " becomes "Тест 3A".
  return text.simplified().remove(unsafe).left(80);
}

}  // namespace

BeginRecord BeginRecord::of(const Content &quiz, const LearnerName &learner, int attempt, const QDateTime &startedAt) {
  // The fields are given by position, so this order must follow BeginRecord's declaration. The run
  // id is the same one AnswerSheet::thisRun gives the sheets of this process.
  return BeginRecord{learner,
                     quiz.title,
                     contentFingerprint(quiz),
                     settingsFingerprint(quiz.settings),
                     QSysInfo::machineHostName(),
                     AnswerSheet::thisRun(),
                     attempt,
                     quiz.settings.minutes,
                     startedAt};
}

QString BeginRecord::fileName() const {
  // The time uses dots instead of colons because safeForFileName would strip a colon. Seconds are
  // kept so that two starts in one minute get different names.
  return u"%1 – %2 – %3%4"_s.arg(safeForFileName(title), safeForFileName(learner.shown()),
                                 startedAt.toString(u"yyyy-MM-dd HH.mm.ss"_s), kSuffix);
}

// A name taken already gets " (2)" before its ending, as any file does.
bool BeginRecord::isNamedSo(const QString &fileName) {
  // The pattern accepts an optional " (n)" of one to three digits before ".json". For example, "…
  // – начат опит (2).json" matches, and "(1000)" does not.
  static const QRegularExpression named(u" – начат опит( \\(\\d{1,3}\\))?\\.json$"_s);
  return named.match(fileName).hasMatch();
}

QByteArray BeginRecord::bytes() const {
  const QJsonObject record{
      {u"kind"_s, kKind},
      {u"quiz"_s, title},
      {u"fingerprint"_s, fingerprint},
      {u"settings"_s, settings},
      {u"learner"_s, learner.name.trimmed()},
      {u"class"_s, learner.schoolClass.trimmed()},
      {u"number"_s, learner.number},
      {u"learnerId"_s, learner.id},
      {u"computer"_s, computer},
      {u"run"_s, run},
      {u"attempt"_s, attempt},
      {u"minutes"_s, minutes},
      {u"startedAt"_s, startedAt.toOffsetFromUtc(startedAt.offsetFromUtc()).toString(Qt::ISODateWithMs)}};
  // The learner's name and class are trimmed on writing. The reader stores them as they stand.
  return QJsonDocument(record).toJson();
}

std::optional<BeginRecord> BeginRecord::read(const QByteArray &bytes, QString *whyNot) {
  // Every refusal sets whyNot when it is given and returns nothing. The lambda's nullopt converts
  // to the optional result.
  const auto refuse = [whyNot](const QString &why) {
    if (whyNot) *whyNot = why;
    return std::nullopt;
  };
  if (bytes.size() > kMaxBytes) return refuse(u"твърде голям файл за начало на опит"_s);
  // Bytes that are not a JSON object give an empty object. Its missing kind then refuses the
  // record, so a parse failure needs no separate check.
  const QJsonObject json = QJsonDocument::fromJson(bytes).object();
  if (json.value(u"kind"_s).toString() != kKind) return refuse(u"не е начало на опит от Zorva"_s);
  BeginRecord record;
  const auto text = [&json](const char16_t *key) {
    // Each text field is cut to the longest cell a quiz file allows. A missing or non-string key
    // gives an empty string.
    return json.value(QString::fromUtf16(key)).toString().left(QuizFileLimits::kMaxCellChars);
  };
  record.title = text(u"quiz");
  record.fingerprint = text(u"fingerprint");
  record.settings = text(u"settings");
  // The number is clamped to 0..9999, and a missing number reads as 0. The braces follow
  // LearnerName's order: name, class, number, id.
  record.learner = {text(u"learner"), text(u"class"), std::clamp(json.value(u"number"_s).toInt(), 0, 9999),
                    text(u"learnerId")};
  record.computer = text(u"computer");
  record.run = text(u"run");
  record.attempt = std::clamp(json.value(u"attempt"_s).toInt(), 0, 9999);
  record.minutes = std::clamp(json.value(u"minutes"_s).toInt(), 0, 9999);
  record.startedAt = QDateTime::fromString(text(u"startedAt"), Qt::ISODate);
  // Only the learner's name, a parseable start time and a fingerprint are required. Every other
  // field may come back empty or 0.
  if (record.learner.name.isEmpty() || !record.startedAt.isValid() || record.fingerprint.isEmpty())
    return refuse(u"повредено начало на опит"_s);
  return record;
}
