// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classwork/class_results.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

#include "core/model/quiz_fingerprint.h"
#include "core/sheet/result_log.h"
#include "core/storage/atomic_file_writer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A file set apart for `reason`, which the maintainer's log tells too.
SetApartFile apart(const QString &file, const QString &reason) {
  qCDebug(resultLog) << "set apart:" << file << "-" << reason;
  return SetApartFile{file, reason};
}

// The fingerprint most sheets carry; of two as common, the first file's.
QString commonestFingerprint(const QList<ResultFile> &files) {
  QHash<QString, int> counts;
  QString commonest;
  for (const ResultFile &file : files) {
    if (!file.sheet) continue;
    const int count = ++counts[file.sheet->fingerprint];
    if (commonest.isEmpty() || count > counts.value(commonest)) commonest = file.sheet->fingerprint;
  }
  return commonest;
}

QString nameKey(const LearnerName &learner) {
  return ClassList::keyOf(learner.name) + u'\n' + ClassList::keyOf(learner.schoolClass);
}

// One learner: one name and class on one computer. Two learners who typed
// the same name on two computers are never merged.
QString learnerKey(const LearnerName &learner, const QString &computer) { return nameKey(learner) + u'\n' + computer; }
QString learnerKey(const AnswerSheet &sheet) { return learnerKey(sheet.learner, sheet.computer); }

// One attempt, however many files tell of it: its run and number.
QString attemptId(const QString &run, int attempt, const QDateTime &at) {
  return run + u'#' + (attempt ? QString::number(attempt) : at.toString(Qt::ISODateWithMs));
}

// An attempt begun, with its start and number as its begin record or
// result says: attempts are counted in the order they began, the number
// deciding between two begun in the same second.
struct BegunAttempt {
  QDateTime startedAt;
  int number = 0;
  friend bool operator<(const BegunAttempt &a, const BegunAttempt &b) {
    return a.startedAt != b.startedAt ? a.startedAt < b.startedAt : a.number < b.number;
  }
};

QString otherQuizReason(const AnswerSheet &sheet, const QString &title) {
  if (sheet.result.title == title)
    return u"резултат от друга версия на теста „%1“: изразите или значенията са други"_s.arg(title);
  return u"резултат от друг тест: „%1“"_s.arg(sheet.result.title);
}

// Of the files of `fingerprint`, the first of those whose phrases most of
// them share: a forged file that copies the fingerprint with other phrases
// never decides the table against the genuine majority.
const ResultFile *commonestPhrasing(const QList<ResultFile> &files, const QString &fingerprint) {
  QHash<QStringList, int> counts;
  const ResultFile *commonest = nullptr;
  QStringList commonestPhrases;
  for (const ResultFile &file : files) {
    if (!file.sheet || file.sheet->fingerprint != fingerprint) continue;
    QStringList phrases;
    for (const ResultRow &row : file.sheet->result.rows) phrases << row.phrase;
    const int count = ++counts[phrases];
    if (!commonest || count > counts.value(commonestPhrases)) {
      commonest = &file;
      commonestPhrases = phrases;
    }
  }
  return commonest;
}

// The marks of `sheet` in the order of `phrases`; nothing when its
// answers are not to those phrases.
std::optional<QList<Mark>> marksOf(const AnswerSheet &sheet, const QStringList &phrases) {
  QHash<QString, const ResultRow *> answers;
  for (const ResultRow &row : sheet.result.rows) answers.insert(row.phrase, &row);
  if (answers.size() != phrases.size()) return std::nullopt;
  QList<Mark> marks;
  for (const QString &phrase : phrases) {
    const ResultRow *row = answers.value(phrase);
    if (!row) return std::nullopt;
    marks << (!row->paired ? Mark::Unanswered : row->right ? Mark::Right : Mark::Wrong);
  }
  return marks;
}

// Grades `row` again from the quiz's meanings; the grade it stated stays
// in its note when it differs.
void regrade(ClassRow &row, const Content &quiz) {
  QuizResult &result = row.sheet.result;
  const QuizResult stated = result;
  int right = 0;
  for (qsizetype i = 0; i < quiz.items.size(); ++i) {
    const auto answer = std::find_if(result.rows.begin(), result.rows.end(),
                                     [&](const ResultRow &r) { return r.phrase == quiz.items.at(i).phrase; });
    answer->right = answer->paired && answer->pairedMeaning == quiz.items.at(i).meaning;
    row.marks[i] = !answer->paired ? Mark::Unanswered : answer->right ? Mark::Right : Mark::Wrong;
    right += answer->right ? 1 : 0;
  }
  result.rightPairs = right;
  result.items = int(quiz.items.size());
  result.percent = AnswerSheet::percentOf(right, result.items);
  result.mark = quiz.settings.marks ? quiz.settings.marks->markFor(right, result.items) : 0;
  if (result.percent != stated.percent || result.rightPairs != stated.rightPairs)
    row.gradeNote = u"Във файла пише „%1“, а отговорите дават %2 от %3 (%4 %)."_s.arg(
        stated.gradeLine(), QString::number(right), QString::number(result.items), QString::number(result.percent));
  else if (!stated.rows.isEmpty() && !AnswerSheet{row.sheet.learner, stated, {}, {}, {}}.gradeAgreesWithAnswers())
    row.gradeNote = u"Отбелязаните във файла отговори не са тези, които тестът дава."_s;
}

// Each learner whose name and class (or place on the class list) came
// from more than one computer is told apart by the computer, and the
// teacher is told of the clash.
void noteNameClashes(QList<ClassRow> &rows, bool onClassList) {
  const auto whose = [onClassList](const ClassRow &row) {
    return onClassList ? row.learnerKey : nameKey(row.sheet.learner);
  };
  QHash<QString, QSet<QString>> computers;
  for (const ClassRow &row : std::as_const(rows))
    if (row.handedIn) computers[whose(row)].insert(row.sheet.computer);
  for (ClassRow &row : rows) {
    if (computers.value(whose(row)).size() < 2) continue;
    const QString computer = row.sheet.computer.isEmpty() ? u"неизвестен"_s : row.sheet.computer;
    const QString clash =
        u"Същото име и клас има и на друг компютър; този резултат е от компютър „%1“."_s.arg(computer);
    row.gradeNote = row.gradeNote.isEmpty() ? clash : row.gradeNote + u' ' + clash;
    row.flags << u"от два компютъра (този: „%1“)"_s.arg(computer);
  }
}

// Of the quizzes given, the one most results were taken on; the first
// when none was; nothing when none is given.
const Content *quizOfMostResults(const QList<Content> &quizzes, const QList<ResultFile> &files) {
  const Content *best = nullptr;
  qsizetype bestCount = -1;
  for (const Content &quiz : quizzes) {
    const QString fingerprint = contentFingerprint(quiz);
    const auto count = std::count_if(files.cbegin(), files.cend(), [&](const ResultFile &file) {
      return file.sheet && file.sheet->fingerprint == fingerprint;
    });
    if (count > bestCount) {
      best = &quiz;
      bestCount = count;
    }
  }
  return best;
}

}  // namespace

QList<ResultFile> ClassResults::readFolder(const QString &folder, QList<SetApartFile> &problems,
                                           const std::atomic_bool *stop) {
  const QDir dir(folder);
  if (!dir.exists()) {
    problems << apart(folder, u"папката липсва"_s);
    return {};
  }
  QFileInfoList entries =
      dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  // The class's tables, saved here by a teacher, are no results and no
  // learner's either: they are not listed.
  entries.removeIf([](const QFileInfo &entry) {
    const QString suffix = entry.suffix().toLower();
    return suffix == u"ods" || suffix == u"xlsx" || suffix == u"csv";
  });
  // Past the cap every file left unread is named: a flood of files that
  // sort first never hides a result silently.
  if (entries.size() > kMaxFiles) {
    problems << apart(dir.absolutePath(), u"папката има %1 файла; прочетени са първите %2"_s.arg(
                                              QString::number(entries.size()), QString::number(kMaxFiles)));
    for (const QFileInfo &unread : entries.mid(kMaxFiles))
      problems << apart(unread.filePath(), u"не е прочетен: в папката има над %1 файла"_s.arg(kMaxFiles));
  }
  // The files are read side by side: on a network folder most of a read
  // is waiting for the server. The readers have a pool of their own: a
  // collect runs on the shared pool, and two at once (one replaced and
  // left to end) would take every thread it has and wait on each other.
  QThreadPool pool;
  pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
  const QList<ResultFile> files =
      QtConcurrent::blockingMapped(&pool, entries.mid(0, kMaxFiles), [stop](const QFileInfo &entry) {
        if (stop && *stop) return ResultFile{entry.filePath(), std::nullopt, u"не е прочетен: четенето е спряно"_s};
        if (entry.fileName().startsWith(AtomicFileWriter::kTemporaryPrefix))
          return ResultFile{entry.filePath(), std::nullopt,
                            u"незавършено предаване: файлът още се записва или записът му е прекъснат"_s};
        ResultFile file = ResultFileReader::read(entry.filePath());
        file.savedAt = entry.lastModified();
        return file;
      });
  return files;
}

ClassResults ClassResults::collect(const QString &folder, const QList<Content> &quizzes, const std::atomic_bool *stop) {
  QList<SetApartFile> problems;
  const QList<ResultFile> files = readFolder(folder, problems, stop);
  ClassResults results = of(files, quizzes);
  results.setApart = problems + results.setApart;
  return results;
}

ClassResults ClassResults::of(const QList<ResultFile> &files, const QList<Content> &quizzes) {
  ClassResults results;
  const Content *quiz = quizOfMostResults(quizzes, files);
  const QString fingerprint = quiz ? contentFingerprint(*quiz) : commonestFingerprint(files);
  results.checkedAgainstQuiz = quiz != nullptr;
  if (quiz) {
    results.title = quiz->title;
    for (const QuizItem &item : quiz->items) results.phrases << item.phrase;
  } else {
    if (const ResultFile *common = commonestPhrasing(files, fingerprint)) {
      results.title = common->sheet->result.title;
      for (const ResultRow &row : common->sheet->result.rows) results.phrases << row.phrase;
    }
  }
  for (const ResultFile &file : files) results.take(file, fingerprint, quiz);
  results.learnMeanings(quiz);
  if (quiz && quiz->settings.classList.isGiven()) {
    results.classList = quiz->settings.classList;
    results.placeOnClassList();
  } else {
    results.sortByName();
  }
  results.countAttempts();
  results.flagEvasions(quiz);
  std::sort(results.setApart.begin(), results.setApart.end(),
            [](const SetApartFile &a, const SetApartFile &b) { return a.file < b.file; });
  return results;
}

void ClassResults::take(const ResultFile &file, const QString &fingerprint, const Content *quiz) {
  if (file.begin) {
    if (file.begin->fingerprint == fingerprint) {
      m_begins << *file.begin;
      m_savedAt.insert(attemptId(file.begin->run, file.begin->attempt, {}), file.savedAt);
    } else
      setApart << apart(file.path, u"начало на опит на друг тест: „%1“"_s.arg(file.begin->title));
    return;
  }
  if (!file.sheet) {
    setApart << apart(file.path, file.whyNot);
    return;
  }
  if (file.sheet->fingerprint != fingerprint) {
    setApart << apart(file.path, otherQuizReason(*file.sheet, title));
    return;
  }
  if (setApartAsCopy(file)) return;
  const std::optional<QList<Mark>> marks = marksOf(*file.sheet, phrases);
  if (!marks) {
    setApart << apart(file.path, u"повреден резултат: отговорите не са на изразите на теста"_s);
    return;
  }
  ClassRow row{file.path, *file.sheet, *marks, 1, 1, {}, true, learnerKey(*file.sheet)};
  row.savedAt = file.savedAt;
  if (quiz)
    regrade(row, *quiz);
  else if (!row.sheet.gradeAgreesWithAnswers())
    row.gradeNote = u"Оценката във файла не отговаря на отбелязаните в него отговори."_s;
  if (!row.gradeNote.isEmpty()) row.flags << u"оценката във файла е друга"_s;
  // The keywords state the grade as the sheet did when it was written;
  // an edit of the sheet alone leaves the old count there. The mark after
  // it may differ where the teacher's scale changed since.
  const QString statedCount = file.statedGrade.section(u", "_s, 0, 0);
  if (!statedCount.isEmpty() && statedCount != row.sheet.result.gradeLine().section(u", "_s, 0, 0))
    row.flags << u"в свойствата на файла пише „%1“"_s.arg(file.statedGrade);
  rows << row;
}

// One grading is one result: the same sheet under a second name (a copy
// a learner made, or a file copied twice) is not a second attempt.
bool ClassResults::setApartAsCopy(const ResultFile &file) {
  const AnswerSheet &sheet = *file.sheet;
  const QString identity =
      QStringList{sheet.run, sheet.computer, nameKey(sheet.learner), sheet.result.gradedAt.toString(Qt::ISODateWithMs)}
          .join(u'\n');
  const auto taken = m_takenResults.constFind(identity);
  if (taken == m_takenResults.cend()) {
    m_takenResults.insert(identity, file.path);
    return false;
  }
  setApart << apart(file.path, u"копие на „%1“"_s.arg(QFileInfo(*taken).fileName()));
  return true;
}

void ClassResults::sortByName() {
  QCollator collator(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
  std::stable_sort(rows.begin(), rows.end(), [&collator](const ClassRow &a, const ClassRow &b) {
    const LearnerName &x = a.sheet.learner;
    const LearnerName &y = b.sheet.learner;
    // A learner who typed the name in other capitals is the same learner.
    if (const int byName = collator.compare(x.name.simplified().toLower(), y.name.simplified().toLower()))
      return byName < 0;
    if (const int byClass =
            collator.compare(x.schoolClass.simplified().toLower(), y.schoolClass.simplified().toLower()))
      return byClass < 0;
    // Names the collator holds equal may still be two learners' keys: the
    // key itself keeps each learner's attempts together.
    if (a.learnerKey != b.learnerKey) return a.learnerKey < b.learnerKey;
    return a.sheet.result.gradedAt > b.sheet.result.gradedAt;
  });
}

void ClassResults::placeOnClassList() {
  const QList<ClassMember> &members = classList.members;
  QList<QList<ClassRow>> attempts(members.size());
  for (ClassRow &row : rows) {
    LearnerName &learner = row.sheet.learner;
    // The ID a learner picked with the name tells learners of one name
    // apart; a name typed before the class had a list matches by name.
    const auto byId = std::find_if(members.cbegin(), members.cend(), [&learner](const ClassMember &member) {
      return !learner.id.isEmpty() && member.id.compare(learner.id, Qt::CaseInsensitive) == 0;
    });
    const ClassMember *member = byId != members.cend() ? &*byId : classList.memberNamed(learner.name);
    if (!member) {
      setApart << apart(row.file, u"името „%1“ не е в списъка на класа"_s.arg(learner.name.simplified()));
      continue;
    }
    const qsizetype place = member - members.constData();
    learner.name = member->name;
    learner.number = member->number;
    learner.id = member->id;
    row.learnerKey = QString::number(place);
    attempts[place] << row;
  }
  rows.clear();
  for (qsizetype place = 0; place < members.size(); ++place) {
    QList<ClassRow> &own = attempts[place];
    std::stable_sort(own.begin(), own.end(), [](const ClassRow &a, const ClassRow &b) {
      return a.sheet.result.gradedAt > b.sheet.result.gradedAt;
    });
    if (own.isEmpty()) {
      const ClassMember &member = members.at(place);
      ClassRow missing;
      missing.sheet.learner = LearnerName{member.name, {}, member.number, member.id};
      missing.handedIn = false;
      missing.learnerKey = QString::number(place);
      own << missing;
    }
    rows += own;
  }
}

void ClassResults::countAttempts() {
  for (qsizetype first = 0; first < rows.size();) {
    qsizetype end = first + 1;
    while (end < rows.size() && rows.at(end).learnerKey == rows.at(first).learnerKey) ++end;
    for (qsizetype i = first; i < end; ++i) {
      rows[i].attempts = int(end - first);
      rows[i].attempt = int(end - i);
    }
    first = end;
  }
  noteNameClashes(rows, classList.isGiven());
}

// The right meaning of each item: the quiz's, or else any right answer's.
void ClassResults::learnMeanings(const Content *quiz) {
  meanings = QStringList(phrases.size());
  if (quiz) {
    for (qsizetype i = 0; i < quiz->items.size() && i < meanings.size(); ++i) meanings[i] = quiz->items.at(i).meaning;
    return;
  }
  // A sheet's rows are in its learner's order, not the table's.
  for (const ClassRow &row : std::as_const(rows))
    for (const ResultRow &answer : row.sheet.result.rows) {
      const qsizetype i = phrases.indexOf(answer.phrase);
      if (i >= 0 && answer.right && meanings.at(i).isEmpty()) meanings[i] = answer.pairedMeaning;
    }
}

QList<int> ClassResults::rightShares() const {
  QList<int> shares;
  for (qsizetype item = 0; item < phrases.size(); ++item) {
    int learners = 0;
    int right = 0;
    for (const ClassRow &row : rows) {
      if (!row.isLatest()) continue;  // an earlier attempt of a learner already counted
      ++learners;
      right += row.marks.at(item) == Mark::Right ? 1 : 0;
    }
    shares << AnswerSheet::percentOf(right, learners);
  }
  return shares;
}

// The key of the learner a begin record is of, as the rows are keyed.
QString ClassResults::keyOfBegin(const BeginRecord &record) const {
  if (!classList.isGiven()) return learnerKey(record.learner, record.computer);
  const QList<ClassMember> &members = classList.members;
  const auto byId = std::find_if(members.cbegin(), members.cend(), [&record](const ClassMember &member) {
    return !record.learner.id.isEmpty() && member.id.compare(record.learner.id, Qt::CaseInsensitive) == 0;
  });
  const ClassMember *member = byId != members.cend() ? &*byId : classList.memberNamed(record.learner.name);
  return member ? QString::number(member - members.constData()) : QString();
}

void ClassResults::flagEvasions(const Content *quiz) {
  QHash<QString, QList<const BeginRecord *>> begins;
  for (const BeginRecord &record : std::as_const(m_begins)) begins[keyOfBegin(record)] << &record;
  for (auto found = begins.cbegin(); found != begins.cend(); ++found) {
    const bool hasRow =
        std::any_of(rows.cbegin(), rows.cend(), [&](const ClassRow &row) { return row.learnerKey == found.key(); });
    if (hasRow || found.key().isEmpty()) continue;
    // A learner who began and handed nothing in, on no class list.
    ClassRow missing;
    missing.sheet.learner = found.value().constFirst()->learner;
    missing.handedIn = false;
    missing.learnerKey = found.key();
    rows << missing;
  }
  for (qsizetype first = 0; first < rows.size();) {
    qsizetype end = first + 1;
    while (end < rows.size() && rows.at(end).learnerKey == rows.at(first).learnerKey) ++end;
    flagLearner(rows.begin() + first, rows.begin() + end, begins.value(rows.at(first).learnerKey), quiz);
    first = end;
  }
}

// The attempts of one learner, the latest first: counted in the order
// they began, begun ones that never came counted too.
void ClassResults::flagLearner(QList<ClassRow>::iterator from, QList<ClassRow>::iterator to,
                               const QList<const BeginRecord *> &begins, const Content *quiz) {
  const QuizSettings settings = quiz ? quiz->settings : QuizSettings{};
  QHash<QString, BegunAttempt> started;  // by attempt id
  for (const BeginRecord *record : begins)
    started.insert(attemptId(record->run, record->attempt, {}), {record->startedAt, record->attempt});
  QList<QString> unmatched = started.keys();
  for (auto row = from; row != to; ++row) {
    if (!row->handedIn) continue;
    const AnswerSheet &sheet = row->sheet;
    const QString id = attemptId(sheet.run, sheet.attempt, sheet.result.gradedAt);
    unmatched.removeAll(id);
    if (!started.contains(id))
      started.insert(
          id, {sheet.result.startedAt.isValid() ? sheet.result.startedAt : sheet.result.gradedAt, sheet.attempt});
    flagAttempt(*row, started.value(id).startedAt, m_savedAt.value(id), settings, quiz);
  }
  QList<BegunAttempt> order = started.values();
  std::sort(order.begin(), order.end());
  const int limit = settings.attempts;
  bool counted = false;
  for (auto row = from; row != to; ++row) {
    if (!row->handedIn) continue;
    const AnswerSheet &sheet = row->sheet;
    const BegunAttempt attempt = started.value(attemptId(sheet.run, sheet.attempt, sheet.result.gradedAt));
    const int ordinal = int(std::upper_bound(order.cbegin(), order.cend(), attempt) - order.cbegin());
    row->counts = !counted && (limit == 0 || ordinal <= limit);
    counted = counted || row->counts;
    if (limit > 0 && ordinal > limit) row->flags << u"опит %1 при разрешени %2: не се брои"_s.arg(ordinal).arg(limit);
  }
  if (!unmatched.isEmpty()) from->flags << u"започнати опити без резултат: %1"_s.arg(unmatched.size());
}

// What one attempt's own files tell: how it ended, how long it took
// against its begin record, and the rules it ran under.
void ClassResults::flagAttempt(ClassRow &row, const QDateTime &startedAt, const QDateTime &beginSavedAt,
                               const QuizSettings &settings, const Content *quiz) {
  const QuizResult &result = row.sheet.result;
  if (result.ending == AttemptEnding::TimeUp) row.flags << u"времето изтече"_s;
  if (result.ending == AttemptEnding::Unfinished) row.flags << u"незавършен: излязъл(а) от теста"_s;
  // A minute's grace for the clocks of two computers. The folder's own
  // clock, which no learner sets, times the begin record's file against
  // the result's where both were read from a folder.
  const qint64 took = startedAt.isValid() ? startedAt.secsTo(result.gradedAt) : 0;
  const qint64 tookByFolder = beginSavedAt.isValid() && row.savedAt.isValid() ? beginSavedAt.secsTo(row.savedAt) : 0;
  const qint64 longest = std::max(took, tookByFolder);
  if (settings.minutes > 0 && longest > qint64(settings.minutes) * 60 + 60)
    row.flags << u"предаден %1 мин след началото при %2 мин"_s.arg(longest / 60).arg(settings.minutes);
  // A result from before the settings were recorded is flagged only
  // where the quiz sets any: then a missing record is suspect too.
  const QString rules = settingsFingerprint(settings);
  if (quiz && !row.sheet.settings.isEmpty() && row.sheet.settings != rules)
    row.flags << u"решен с други настройки на теста"_s;
  else if (quiz && row.sheet.settings.isEmpty() && rules != settingsFingerprint(QuizSettings{}))
    row.flags << u"без запис на настройките на теста"_s;
}
