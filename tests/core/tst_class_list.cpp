// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include "core/classwork/class_results.h"
#include "core/classwork/class_summary.h"
#include "core/classwork/item_analysis.h"
#include "core/classwork/quiz_statistics.h"
#include "core/export/class_report.h"
#include "core/export/class_table.h"
#include "core/workbook/class_table_file.h"
#include "core/model/quiz_fingerprint.h"
#include "core/readers/class_list_reader.h"
#include "core/readers/problem_lines.h"
#include "core/readers/read_quiz_file.h"
#include "core/sheet/begin_record.h"
#include "fixtures/contents.h"
#include "fixtures/outside_program.h"
#include "fixtures/spreadsheet_parts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The members as "№|Име|ИД" lines, or the problems as "line: message".
QStringList outcomeOf(const ClassListFile &list) {
  QStringList lines;
  for (const ClassMember &member : list.members) lines << u"%1|%2|%3"_s.arg(member.number).arg(member.name, member.id);
  for (const Problem &problem : list.problems) lines << u"%1: %2"_s.arg(problem.line).arg(problem.message);
  return lines;
}

// A learner's sheet: `pairs` gives, for each item of `quiz` answered, the
// item whose meaning the learner put to it (itself when right).
AnswerSheet sheetOf(const Content &quiz, const LearnerName &learner, const QHash<int, int> &pairs,
                    const QString &hint = {}, int hour = 10) {
  AnswerSheet sheet{learner, {}, contentFingerprint(quiz), {}, {}};
  QuizResult &result = sheet.result;
  result.title = quiz.title;
  result.gradedAt = QDateTime(QDate(2026, 12, 10), QTime(hour, 0), QTimeZone(7200));
  result.items = int(quiz.items.size());
  result.hintPhrase = hint;
  for (int i = 0; i < quiz.items.size(); ++i) {
    const QuizItem &item = quiz.items.at(i);
    const bool paired = pairs.contains(i);
    const QString chosen = paired ? quiz.items.at(pairs.value(i)).meaning : ResultRow::kUnpaired;
    result.rows << ResultRow{item.phrase, chosen, paired && pairs.value(i) == i, item.meaning, paired};
    result.rightPairs += result.rows.last().right ? 1 : 0;
  }
  result.percent = AnswerSheet::percentOf(result.rightPairs, result.items);
  return sheet;
}

LearnerName learner(const QString &name) { return LearnerName{name, {}, 0, {}}; }

ResultFile fileOf(const AnswerSheet &sheet, const QString &path) { return ResultFile{path, sheet, {}}; }

// A quiz of four items, marked on the teacher's scale, given to a class
// of five: Ана Петрова, Борис Иванов, Вера Колева, Георги Димов and
// Даниела Стоянова, numbered 1 to 5, with their e-mails as ИД.
Content classQuiz() {
  Content quiz = contentWith(4);
  quiz.settings.marks = MarkScale{{50, 63, 75, 88}};
  quiz.settings.classList.file = u"/class/7б.csv"_s;
  const QStringList names{u"Ана Петрова"_s, u"Борис Иванов"_s, u"Вера Колева"_s, u"Георги Димов"_s,
                          u"Даниела Стоянова"_s};
  for (int i = 0; i < names.size(); ++i)
    quiz.settings.classList.members << ClassMember{i + 1, names.at(i), u"u%1@school.bg"_s.arg(i + 1)};
  return quiz;
}

// A begin record of `learner`'s attempt `attempt` on `quiz`, on `computer`.
ResultFile beginOf(const Content &quiz, const LearnerName &learner, int attempt, int hour, int minute = 0,
                   const QString &computer = u"PC-01"_s) {
  ResultFile file{u"начало %1 %2.json"_s.arg(learner.name).arg(attempt), std::nullopt, {}};
  file.begin = BeginRecord{learner,
                           quiz.title,
                           contentFingerprint(quiz),
                           settingsFingerprint(quiz.settings),
                           computer,
                           u"run-"_s + computer,
                           attempt,
                           quiz.settings.minutes,
                           QDateTime(QDate(2026, 12, 10), QTime(hour, minute), QTimeZone(7200))};
  return file;
}

// The result of that attempt, graded at `hour`, with the quiz's settings
// recorded and the grade in the document's keywords, as the program
// writes them.
ResultFile resultOf(const Content &quiz, const LearnerName &learner, int attempt, int hour,
                    const QHash<int, int> &pairs, const QString &computer = u"PC-01"_s) {
  AnswerSheet sheet = sheetOf(quiz, learner, pairs, {}, hour);
  sheet.settings = settingsFingerprint(quiz.settings);
  sheet.computer = computer;
  sheet.run = u"run-"_s + computer;
  sheet.attempt = attempt;
  ResultFile file = fileOf(sheet, u"%1 %2 %3.pdf"_s.arg(learner.name, computer).arg(attempt));
  file.statedGrade = sheet.result.gradeLine();
  return file;
}

const QHash<int, int> kAllRight{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
const QHash<int, int> kOneRight{{0, 0}};

}  // namespace

Q_DECLARE_METATYPE(QList<ResultFile>)

// The teacher's class list: read from its table file, named by a quiz's
// row, and laid over the class's results: who handed in, who did not,
// the marks, and what the class found hard.
class TestClassList : public QObject {
  Q_OBJECT

 private slots:
  void listIsReadOrRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("heading №, Име, ИД with semicolons")
        << u"7б.csv"_s << "№;Име;ИД\n1;Ана Петрова;ana@school.bg\n2;Борис  Иванов;boris@school.bg\n"_ba
        << QStringList{u"1|Ана Петрова|ana@school.bg"_s, u"2|Борис Иванов|boris@school.bg"_s};
    QTest::newRow("heading in another order, other columns passed over")
        << u"7б.csv"_s << "ИД,Бележка,Име\nana,отличничка,Ана\n"_ba << QStringList{u"0|Ана|ana"_s};
    QTest::newRow("no heading, the numbers first (tabs)")
        << u"7б.txt"_s << "1.\tАна\n2.\tБорис\tb-42\n"_ba << QStringList{u"1|Ана|"_s, u"2|Борис|b-42"_s};
    QTest::newRow("no heading, names alone")
        << u"7б.tsv"_s << "Ана\nБорис\n\n"_ba << QStringList{u"0|Ана|"_s, u"0|Борис|"_s};
    QTest::newRow("a name twice, whatever its capitals")
        << u"7б.csv"_s << "Име\nАна Петрова\nБорис\nана  петрова\n"_ba
        << QStringList{u"4: Името „ана петрова“ вече е на ред 2: различете двамата ученици, например с второто име."_s};
    QTest::newRow("an ИД twice") << u"7б.csv"_s << "Име;ИД\nАна;a@s.bg\nБорис;A@S.bg\n"_ba
                                 << QStringList{u"3: ИД „A@S.bg“ вече е на ред 2: всеки ученик има свой."_s};
    QTest::newRow("a row without a name")
        << u"7б.csv"_s << "№;Име\n1;Ана\n2;\n"_ba
        << QStringList{u"3: Редът няма име на ученик: напишете името и фамилията или махнете реда."_s};
    QTest::newRow("a number that is no register number")
        << u"7б.csv"_s << "№;Име\n1а;Ана\n"_ba << QStringList{u"2: Номерът „1а“ не е цяло число от 1 до 999."_s};
    QTest::newRow("a heading alone")
        << u"7б.csv"_s << "№;Име;ИД\n"_ba
        << QStringList{u"0: Списъкът на класа е празен: напишете по един ученик на ред, с име и фамилия."_s};
  }
  void listIsReadOrRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath(name), bytes));
    const ClassListFile list = ClassListReader::read(folder.filePath(name));
    QFETCH(QStringList, expected);
    QCOMPARE(outcomeOf(list), expected);
    for (const Problem &problem : list.problems) QCOMPARE(problem.file, folder.filePath(name));
  }

  // A sheet of .xlsx and .ods is read as a text table is; a list of more
  // learners than a class has is refused on the first one too many.
  void listFromASpreadsheetAndItsBound() {
    QTemporaryDir folder;
    const QList<QStringList> rows{{u"№"_s, u"Име"_s}, {u"1"_s, u"Ана"_s}, {u"2"_s, u"Борис"_s}};
    for (const auto &[name, parts] : {std::pair{u"7б.xlsx"_s, SpreadsheetParts::xlsxOf(rows)},
                                      std::pair{u"7б.ods"_s, SpreadsheetParts::odsOf(rows)}}) {
      QVERIFY(SpreadsheetParts::writeZip(folder.filePath(name), parts));
      QCOMPARE(outcomeOf(ClassListReader::read(folder.filePath(name))), (QStringList{u"1|Ана|"_s, u"2|Борис|"_s}));
    }
    QByteArray many = "Име\n";
    for (int i = 1; i <= ClassList::kMaxMembers + 1; ++i) many += "Ученик " + QByteArray::number(i) + '\n';
    QVERIFY(writeFile(folder.filePath(u"голям.csv"_s), many));
    const ClassListFile big = ClassListReader::read(folder.filePath(u"голям.csv"_s));
    QVERIFY(big.members.isEmpty());
    QCOMPARE(big.problems.size(), 1);
    QCOMPARE(big.problems.first().line, ClassList::kMaxMembers + 2);
  }

  // A quiz's row "Ученици" names the list beside it; the list's problems
  // keep the quiz from being used and are told on the list's own lines,
  // as --check prints them.
  void quizNamesItsList() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"класове"_s));
    const QByteArray quiz = "Заглавие;Изпит\nУченици;класове/7б.csv\nа;А\nб;Б\n";
    QVERIFY(writeFile(folder.filePath(u"изпит.csv"_s), quiz));
    QVERIFY(writeFile(folder.filePath(u"класове/7б.csv"_s), "№;Име;ИД\n1;Ана;a1\n2;Борис;b2\n"));
    const QuizFile read = readQuizFile(folder.filePath(u"изпит.csv"_s));
    QVERIFY2(read.isUsable(), qPrintable(problemLines(u"изпит.csv"_s, read.problems).join(u'\n')));
    const ClassList &list = read.quizzes.first().settings.classList;
    QCOMPARE(list.file, folder.filePath(u"класове/7б.csv"_s));
    QCOMPARE(list.line, 2);
    QCOMPARE(list.members, (QList<ClassMember>{{1, u"Ана"_s, u"a1"_s}, {2, u"Борис"_s, u"b2"_s}}));
    QVERIFY(list.hasNumbers() && list.hasIds());
    QCOMPARE(list.memberNamed(u" бОРИС "_s), &list.members.at(1));

    QVERIFY(writeFile(folder.filePath(u"класове/7б.csv"_s), "Име\nАна\nАна\n"));
    const QuizFile refused = readQuizFile(folder.filePath(u"изпит.csv"_s));
    QVERIFY(refused.quizzes.isEmpty());
    const QStringList lines = problemLines(u"изпит.csv"_s, refused.problems);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(folder.filePath(u"класове/7б.csv"_s) + u":3: "_s), qPrintable(lines.first()));

    QVERIFY(QFile::remove(folder.filePath(u"класове/7б.csv"_s)));
    const QuizFile missing = readQuizFile(folder.filePath(u"изпит.csv"_s));
    QCOMPARE(missing.problems.size(), 1);
    QCOMPARE(missing.problems.first().file, folder.filePath(u"класове/7б.csv"_s));

    QVERIFY(writeFile(folder.filePath(u"празен.csv"_s), "Заглавие;Изпит\nУченици;\nа;А\nб;Б\n"));
    const QuizFile empty = readQuizFile(folder.filePath(u"празен.csv"_s));
    QCOMPARE(empty.problems.size(), 1);
    QCOMPARE(empty.problems.first().line, 2);
  }

  // One row per learner on the list in its order, the latest attempt
  // first; "не е предал(а)" for those who handed nothing in; a result whose
  // name is not on the list set apart; a name typed before the list
  // matched by name, one picked from it by its ИД.
  void tableKnowsTheClass() {
    const Content quiz = classQuiz();
    const QHash<int, int> allRight{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    const QList<ResultFile> files{
        fileOf(sheetOf(quiz, {u"Вера Колева"_s, {}, 3, u"u3@school.bg"_s}, allRight), u"вера.pdf"_s),
        fileOf(sheetOf(quiz, {u"ана петрова"_s, u"7б"_s}, {{0, 0}}, {}, 9), u"ана.pdf"_s),
        // The ИД as a platform may write it, in other capitals.
        fileOf(sheetOf(quiz, {u"Друго име"_s, {}, 1, u"U1@School.BG"_s}, {{0, 0}, {1, 1}}, {}, 11), u"ана2.pdf"_s),
        fileOf(sheetOf(quiz, learner(u"Ърдан Ъгъл"_s), allRight), u"ърдан.pdf"_s),
    };
    const ClassResults results = ClassResults::of(files, {quiz});
    QStringList rows;
    for (const ClassRow &row : results.rows)
      rows << u"%1 %2 %3/%4 %5"_s.arg(row.sheet.learner.number)
                  .arg(row.sheet.learner.name)
                  .arg(row.attempt)
                  .arg(row.attempts)
                  .arg(row.handedIn ? u"предал"_s : u"не"_s);
    QCOMPARE(rows,
             (QStringList{u"1 Ана Петрова 2/2 предал"_s, u"1 Ана Петрова 1/2 предал"_s, u"2 Борис Иванов 1/1 не"_s,
                          u"3 Вера Колева 1/1 предал"_s, u"4 Георги Димов 1/1 не"_s, u"5 Даниела Стоянова 1/1 не"_s}));
    QCOMPARE(results.setApart.size(), 1);
    QCOMPARE(results.setApart.first().reason, u"името „Ърдан Ъгъл“ не е в списъка на класа"_s);

    const ClassTable table(results);
    QCOMPARE(table.headings.mid(0, 5), (QStringList{u"№"_s, u"Ученик"_s, u"Внимание"_s, u"ИД"_s, u"Клас"_s}));
    QCOMPARE(table.nameColumn, 1);
    QCOMPARE(table.rows.at(2).at(3).shown(), u"u2@school.bg"_s);
    QCOMPARE(table.rows.at(2).at(5).shown(), ClassTable::kNothingHandedIn);
    QCOMPARE(table.rows.last().at(1).shown(), u"Верни в класа"_s);
    // Ана's latest (items 0, 1) and Вера (all): the missing count for nothing.
    QCOMPARE(results.rightShares(), (QList<int>{100, 100, 50, 50}));

    const ClassSummary summary = ClassSummary::of(results);
    QCOMPARE(summary.line(),
             u"Предали: 2 от 5. Не са предали: Борис Иванов, Георги Димов, Даниела Стоянова. "
             u"Среден резултат: 75 %. Среден успех: 4,50."_s);
    QCOMPARE(summary.markCountsLine(), u"Слаб 2: 0, Среден 3: 1, Добър 4: 0, Много добър 5: 0, Отличен 6: 1"_s);

    // The e-diary's list: every learner once, by the latest attempt.
    const QByteArray grades = ClassTableFile::csv(ClassTable::gradeList(results));
    QVERIFY(grades.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(grades.mid(3)),
             u"№;Име;ИД;Оценка;Процент\r\n1;Ана Петрова;u1@school.bg;3;50\r\n2;Борис Иванов;u2@school.bg;;\r\n"
             "3;Вера Колева;u3@school.bg;6;100\r\n4;Георги Димов;u4@school.bg;;\r\n"
             "5;Даниела Стоянова;u5@school.bg;;\r\n"_s);
  }

  // A class on a list that handed nothing in: every learner missing, no
  // share right and nothing for review.
  void classThatHandedNothingIn() {
    const ClassResults results = ClassResults::of({}, {classQuiz()});
    const ClassTable table(results);
    QCOMPARE(table.rows.size(), 6);
    QCOMPARE(table.rows.at(0).at(5).shown(), ClassTable::kNothingHandedIn);
    for (qsizetype c = table.firstItemColumn; c < table.headings.size(); ++c)
      QVERIFY(table.rows.last().at(c).shown().isEmpty());
    for (const ItemFindings &item : ItemAnalysis::of(results)) QVERIFY(!item.forReview());
    QVERIFY(ClassSummary::of(results).line().startsWith(u"Предали: 0 от 5. Не са предали: Ана Петрова, "_s));
  }

  // Without a class list and marks, the summary counts the results found,
  // claims nothing of who is missing, and has no average mark.
  void summaryWithoutListOrMarks() {
    const Content quiz = contentWith(4);
    const QList<ResultFile> files{fileOf(sheetOf(quiz, learner(u"Ана"_s), {{0, 0}}), u"a.pdf"_s),
                                  fileOf(sheetOf(quiz, learner(u"Боян"_s), {{0, 0}, {1, 1}, {2, 2}}), u"b.pdf"_s)};
    const ClassSummary summary = ClassSummary::of(ClassResults::of(files, {quiz}));
    QCOMPARE(summary.line(),
             u"Намерени резултати: 2 (без списък на класа не се знае кой не е предал). Среден резултат: 50 %."_s);
    QVERIFY(!summary.hasMarks());
    // 25 % and 50 %: 37.5, rounded as a grade is, not cut.
    const QList<ResultFile> halves{fileOf(sheetOf(quiz, learner(u"Ана"_s), {{0, 0}}), u"a.pdf"_s),
                                   fileOf(sheetOf(quiz, learner(u"Боян"_s), {{0, 0}, {1, 1}}), u"b.pdf"_s)};
    QCOMPARE(ClassSummary::of(ClassResults::of(halves, {quiz})).averagePercent, 38);
  }

  // Two attempts begun in one second on one name: the second record takes
  // " (2)" and is still a begin record; any other file is not.
  void beginRecordNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isRecord");
    QTest::newRow("a record") << u"Тест – Ана – 2026-12-13 10.31.02 – начат опит.json"_s << true;
    QTest::newRow("its name taken") << u"Тест – Ана – 2026-12-13 10.31.02 – начат опит (2).json"_s << true;
    QTest::newRow("a result") << u"Тест – Ана – 2026-12-13.pdf"_s << false;
    QTest::newRow("another json") << u"бележки.json"_s << false;
    QTest::newRow("the words inside a name") << u"начат опит.json.pdf"_s << false;
  }
  void beginRecordNames() {
    QFETCH(QString, name);
    QFETCH(bool, isRecord);
    QCOMPARE(BeginRecord::isNamedSo(name), isRecord);
  }

  // A phrase left unpaired is no wrong meaning: the commonest wrong one is
  // a meaning some learner chose, however many left the phrase alone.
  void unpairedIsNoWrongMeaning() {
    const Content quiz = contentWith(4);
    const QList<ResultFile> files{fileOf(sheetOf(quiz, learner(u"Ана"_s), {{0, 1}}), u"a.pdf"_s),
                                  fileOf(sheetOf(quiz, learner(u"Боян"_s), {{1, 1}}), u"b.pdf"_s),
                                  fileOf(sheetOf(quiz, learner(u"Вера"_s), {{1, 1}}), u"c.pdf"_s)};
    const ItemFindings first = ItemAnalysis::of(ClassResults::of(files, {quiz})).constFirst();
    QCOMPARE(first.commonestWrong, meaningOf(1));
    QCOMPARE(first.commonestWrongCount, 1);
  }

  // For each phrase: the share right, the wrong meaning chosen most, the
  // hints taken on it, a pair confused both ways named together, and
  // "за преговор" below half right.
  void itemAnalysis() {
    const Content quiz = contentWith(4);
    const QList<ResultFile> files{
        // Items 0 and 1 swapped both ways; item 2 given item 3's meaning.
        fileOf(sheetOf(quiz, learner(u"Ана"_s), {{0, 1}, {1, 0}, {2, 3}, {3, 3}}, phraseOf(2)), u"a.pdf"_s),
        fileOf(sheetOf(quiz, learner(u"Боян"_s), {{0, 1}, {1, 0}, {2, 2}, {3, 3}}, phraseOf(2)), u"b.pdf"_s),
        // Item 0 given item 2's meaning: no swap.
        fileOf(sheetOf(quiz, learner(u"Вера"_s), {{0, 2}, {1, 1}, {3, 3}}, phraseOf(0)), u"c.pdf"_s),
        // An earlier attempt counts for nothing.
        fileOf(sheetOf(quiz, learner(u"Вера"_s), {{0, 3}, {1, 3}}, phraseOf(1), 8), u"c0.pdf"_s),
    };
    const QList<ItemFindings> findings = ItemAnalysis::of(ClassResults::of(files, {quiz}));
    QStringList lines;
    for (const ItemFindings &item : findings)
      lines << u"%1 %|%2 (%3)|%4|%5 (%6)|%7"_s.arg(item.share)
                   .arg(item.commonestWrong)
                   .arg(item.commonestWrongCount)
                   .arg(item.hints)
                   .arg(item.swappedWith)
                   .arg(item.swaps)
                   .arg(item.forReview() ? u"за преговор"_s : QString());
    QCOMPARE(lines, (QStringList{
                        u"0 %|%1 (2)|1|%2 (2)|за преговор"_s.arg(meaningOf(1), phraseOf(1)),
                        u"33 %|%1 (2)|0|%2 (2)|за преговор"_s.arg(meaningOf(0), phraseOf(0)),
                        u"33 %|%1 (1)|2| (0)|за преговор"_s.arg(meaningOf(3)),
                        u"100 %| (0)|0| (0)|"_s,
                    }));

    const ClassTable table(ClassResults::of(files, {quiz}));
    QCOMPARE(table.analysis.headings.first(), u"Израз"_s);
    QCOMPARE(table.analysis.rows.first().at(8).shown(), u"%1 (2)"_s.arg(phraseOf(1)));
    QCOMPARE(table.analysis.rows.first().last().shown(), u"за преговор"_s);
  }

  // The statistics a quiz report gives, against the figures worked out
  // apart by tests/fixtures/class_statistics.py for the same class: an
  // item all got right has no discrimination, one the weaker learners got
  // right a negative one, and an unpaired item counts as wrong.
  void classStatistics() {
    const Content quiz = contentWith(5);
    const QList<QList<int>> scores{{1, 1, 1, 1, 1},  {1, 1, 1, 1, 0}, {1, 1, 0, 1, 0},
                                   {1, 0, 1, 0, -1}, {1, 0, 0, 0, 1}, {1, 0, 0, 0, 1}};
    QList<ResultFile> files;
    for (int l = 0; l < scores.size(); ++l) {
      QHash<int, int> pairs;  // wrong: the next item's meaning; -1: left unpaired
      for (int i = 0; i < 5; ++i)
        if (scores.at(l).at(i) >= 0) pairs.insert(i, scores.at(l).at(i) ? i : (i + 1) % 5);
      files << fileOf(sheetOf(quiz, learner(u"Ученик %1"_s.arg(l)), pairs), u"%1.pdf"_s.arg(l));
    }
    // An earlier attempt, all wrong, counts for nothing.
    files << fileOf(sheetOf(quiz, learner(u"Ученик 0"_s), {}, {}, 8), u"0-early.pdf"_s);
    const ClassResults results = ClassResults::of(files, {quiz});

    QStringList items;
    for (const ItemFindings &item : ItemAnalysis::of(results))
      items << u"%1 %, %2"_s.arg(item.share)
                   .arg(item.discrimination ? QString::number(*item.discrimination, 'f', 2) : u"none"_s);
    QCOMPARE(items,
             (QStringList{u"100 %, none"_s, u"50 %, 0.65"_s, u"50 %, 0.17"_s, u"50 %, 0.65"_s, u"50 %, -0.40"_s}));
    QStringList figures;
    for (const QuizFigure &figure : QuizStatistics::of(results).figures()) figures << figure.line();
    QCOMPARE(figures, (QStringList{
                          u"Среден резултат: 60,0 % (за класа тестът е подходящ за средния ученик)"_s,
                          u"Медиана: 50,0 % (половината клас има поне 50,0 %)"_s,
                          u"Стандартно отклонение: 25,3 точки (голямо: класът е разнороден)"_s,
                          u"Надеждност (KR-20): 0,31 (слаба: резултатите зависят много от случайността)"_s,
                          u"Стандартна грешка: 21,0 точки (резултатът на ученик е точен до около ± 21,0 точки)"_s,
                      }));

    // The analysis sheet reads each figure in words; the item a weaker
    // learner gets right asks for a look.
    const ClassTable table(results);
    QCOMPARE(table.analysis.rows.at(4).at(4).shown(), u"отрицателна: проверете въпроса"_s);
    QCOMPARE(table.analysis.rows.at(0).at(2).shown(), u"изключително лесен"_s);
    QCOMPARE(table.figures.rows.at(3).at(1).value.toDouble(), QuizStatistics::of(results).reliability.value());

    // One attempt gives a mean and nothing that needs a spread.
    const QuizStatistics alone = QuizStatistics::of(ClassResults::of(files.mid(0, 1), {quiz}));
    QCOMPARE(alone.mean, 100.0);
    QVERIFY(!alone.deviation && !alone.reliability && !alone.standardError);
    QVERIFY(QuizStatistics::of(ClassResults::of({}, {quiz})).figures().isEmpty());
  }

  // The report of a class of 32 on a list, 30 of whom handed in, on a
  // test of 12 items takes two pages: page 1 names who is missing, what
  // the teacher should look at and the test's figures; page 2 the whole
  // table. Every body text of the table is set in one size: the share
  // "100 %" is as high as a learner's "ДА".
  void reportOfAClassFitsTwoPages() {
    Content quiz = contentWith(12);
    quiz.settings.marks = MarkScale{{50, 63, 75, 88}};
    quiz.settings.attempts = 1;
    quiz.settings.classList.file = u"/class/7б.csv"_s;
    for (int i = 0; i < 32; ++i)
      quiz.settings.classList.members << ClassMember{i + 1, u"Ученик Номер %1"_s.arg(i + 1, 2, 10, QChar(u'0')), {}};
    QList<ResultFile> files;
    for (int i = 0; i < 30; ++i) {
      // Item 0 right for every learner; the later items for the stronger.
      QHash<int, int> pairs{{0, 0}};
      for (int item = 1; item < 12; ++item) pairs.insert(item, item <= 11 - i / 4 ? item : (item + 1) % 12);
      files << resultOf(quiz, learner(quiz.settings.classList.members.at(i).name), 1, 10, pairs);
    }
    // A second attempt where one was allowed.
    files << resultOf(quiz, learner(u"Ученик Номер 03"_s), 2, 11, {{0, 0}});
    const ClassResults results = ClassResults::of(files, {quiz});
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(u"отчет.pdf"_s);
    QVERIFY(writeFile(pdf, ClassReport(results, ClassTable(results)).pdf()));
    QVERIFY(outputOf(u"pdfinfo"_s, {pdf}).contains(QRegularExpression(u"Pages:\\s+2\\n"_s)));
    const QString first = outputOf(u"pdftotext"_s, {u"-l"_s, u"1"_s, u"-layout"_s, pdf, u"-"_s}).simplified();
    for (const QString &expected :
         {u"Не са предали: Ученик Номер 31, Ученик Номер 32."_s,
          u"Ученик Номер 03: опит 2 при разрешени 1: не се брои"_s, u"Надеждност (KR-20):"_s, u"Най-честа грешка"_s})
      QVERIFY2(first.contains(expected), qPrintable(expected));
    const QString second = outputOf(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-layout"_s, pdf, u"-"_s});
    QVERIFY(second.contains(u"Ученик Номер 30"_s));
    QVERIFY(second.contains(u"Верни в класа"_s));

    // The height of each word of the table page, as pdftotext places it.
    const QString boxes = outputOf(u"pdftotext"_s, {u"-f"_s, u"2"_s, u"-bbox"_s, pdf, u"-"_s});
    QHash<QString, double> heights;
    static const QRegularExpression word(u"yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]+)<"_s);
    for (const QRegularExpressionMatch &match : word.globalMatch(boxes))
      heights.insert(match.captured(3), match.captured(2).toDouble() - match.captured(1).toDouble());
    QVERIFY(heights.contains(u"100"_s) && heights.contains(u"ДА"_s));
    QCOMPARE(heights.value(u"100"_s), heights.value(u"ДА"_s));
  }

  // The saved table follows the order the window shows; the share row
  // stays last, and an order that is not of these rows changes nothing.
  void savedRowsFollowTheOrderShown() {
    const Content quiz = contentWith(2);
    const QList<ResultFile> files{fileOf(sheetOf(quiz, learner(u"Ана"_s), {{0, 0}}), u"a.pdf"_s),
                                  fileOf(sheetOf(quiz, learner(u"Боян"_s), {}), u"b.pdf"_s)};
    ClassTable table(ClassResults::of(files, {quiz}));
    table.orderRows({1, 0});
    QCOMPARE(table.rows.at(0).at(0).shown(), u"Боян"_s);
    QCOMPARE(table.rows.at(2).at(0).shown(), u"Верни в класа"_s);
    table.orderRows({0, 0});
    QCOMPARE(table.rows.at(0).at(0).shown(), u"Боян"_s);
  }

  // What the program could not stop, the teacher's table shows in the
  // learner's row, beside the name; the grade list takes the attempt
  // that counts, never merely the later.
  void evasionsAreFlagged_data() {
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QList<ResultFile>>("files");
    QTest::addColumn<QString>("flags");  // Ана's rows, latest first, "|" between
    QTest::addColumn<QString>("mark");   // Ана's on the grade list

    const LearnerName ana{u"Ана Петрова"_s, {}, 1, u"u1@school.bg"_s};
    Content quiz = classQuiz();
    quiz.settings.attempts = 1;
    QTest::newRow("a second attempt past the limit, from a restart")
        << 1 << 0
        << QList<ResultFile>{beginOf(quiz, ana, 1, 9), resultOf(quiz, ana, 1, 9, kAllRight), beginOf(quiz, ana, 2, 10),
                             resultOf(quiz, ana, 2, 10, kOneRight)}
        << u"опит 2 при разрешени 1: не се брои|"_s << u"6"_s;
    QTest::newRow("the same learner on two computers")
        << 1 << 0
        << QList<ResultFile>{resultOf(quiz, ana, 1, 9, kAllRight), resultOf(quiz, ana, 1, 10, kOneRight, u"PC-02"_s)}
        << u"от два компютъра (този: „PC-02“); опит 2 при разрешени 1: не се брои|"
           "от два компютъра (този: „PC-01“)"_s
        << u"6"_s;
    QTest::newRow("begun and never handed in, then a result past the limit")
        << 1 << 0 << QList<ResultFile>{beginOf(quiz, ana, 1, 9), resultOf(quiz, ana, 2, 10, kAllRight)}
        << u"опит 2 при разрешени 1: не се брои; започнати опити без резултат: 1"_s << QString();
    QTest::newRow("begun, nothing handed in")
        << 1 << 0 << QList<ResultFile>{beginOf(quiz, ana, 1, 9)} << u"започнати опити без резултат: 1"_s << QString();

    Content timed = classQuiz();
    timed.settings.minutes = 20;
    QTest::newRow("handed in past the time, by the begin record")
        << 0 << 20 << QList<ResultFile>{beginOf(timed, ana, 1, 9), resultOf(timed, ana, 1, 10, kAllRight)}
        << u"предаден 60 мин след началото при 20 мин"_s << u"6"_s;
    QTest::newRow("within the time") << 0 << 20
                                     << QList<ResultFile>{beginOf(timed, ana, 1, 9, 45),
                                                          resultOf(timed, ana, 1, 10, kAllRight)}
                                     << QString() << u"6"_s;
    // The learner's computer may say anything of its own times; the
    // folder's clock saw the two files written an hour apart.
    ResultFile begunEarly = beginOf(timed, ana, 1, 9, 50);
    begunEarly.savedAt = QDateTime(QDate(2026, 12, 10), QTime(9, 0), QTimeZone(7200));
    ResultFile savedLate = resultOf(timed, ana, 1, 10, kAllRight);
    savedLate.savedAt = QDateTime(QDate(2026, 12, 10), QTime(10, 0), QTimeZone(7200));
    QTest::newRow("past the time by the folder's own clock") << 0 << 20 << QList<ResultFile>{begunEarly, savedLate}
                                                             << u"предаден 60 мин след началото при 20 мин"_s << u"6"_s;
    ResultFile timedOut = resultOf(timed, ana, 1, 10, kOneRight);
    timedOut.sheet->result.ending = AttemptEnding::TimeUp;
    ResultFile left = resultOf(timed, ana, 1, 10, kOneRight);
    left.sheet->result.ending = AttemptEnding::Unfinished;
    QTest::newRow("time up") << 0 << 20 << QList<ResultFile>{timedOut} << u"времето изтече"_s << u"2"_s;
    QTest::newRow("left unfinished") << 0 << 20 << QList<ResultFile>{left} << u"незавършен: излязъл(а) от теста"_s
                                     << u"2"_s;

    Content copy = classQuiz();
    copy.settings.hintAllowed = false;
    QTest::newRow("taken on a copy with other settings")
        << 0 << 0 << QList<ResultFile>{resultOf(copy, ana, 1, 9, kAllRight)} << u"решен с други настройки на теста"_s
        << u"6"_s;
    ResultFile edited = resultOf(classQuiz(), ana, 1, 9, kAllRight);
    edited.statedGrade = u"Верни: 1 от 4 (25 %), Слаб 2"_s;
    QTest::newRow("the sheet edited, the document's keywords not")
        << 0 << 0 << QList<ResultFile>{edited} << u"в свойствата на файла пише „Верни: 1 от 4 (25 %), Слаб 2“"_s
        << u"6"_s;
    QTest::newRow("nothing to flag") << 0 << 0 << QList<ResultFile>{resultOf(classQuiz(), ana, 1, 9, kAllRight)}
                                     << QString() << u"6"_s;
  }
  void evasionsAreFlagged() {
    QFETCH(int, attempts);
    QFETCH(int, minutes);
    QFETCH(QList<ResultFile>, files);
    QFETCH(QString, flags);
    QFETCH(QString, mark);
    Content quiz = classQuiz();
    quiz.settings.attempts = attempts;
    quiz.settings.minutes = minutes;
    const ClassResults results = ClassResults::of(files, {quiz});
    QStringList shown;
    for (const ClassRow &row : results.rows)
      if (row.learnerKey == u"0"_s) shown << row.flags.join(u"; "_s);
    QCOMPARE(shown.join(u'|'), flags);
    const ClassTable table(results);
    QCOMPARE(table.headings.at(table.nameColumn + 1), ClassTable::kFlagsHeading);
    QCOMPARE(table.rows.at(0).at(table.nameColumn + 1).shown(), flags.section(u'|', 0, 0));
    QCOMPARE(ClassTable::gradeList(results).rows.at(0).at(3).shown(), mark);
    QVERIFY(results.setApart.isEmpty());
  }

  // A text cell a spreadsheet would take for a formula (=, +, - or @
  // first) keeps an apostrophe before it; a number never does.
  void csvKeepsFormulasAsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    for (const QString &start : {u"="_s, u"+"_s, u"-"_s, u"@"_s})
      QTest::newRow(qPrintable(start)) << start + u"Ана"_s << u"'"_s + start + u"Ана"_s;
    QTest::newRow("a hyphen inside") << u"Ана-Мария"_s << u"Ана-Мария"_s;
    QTest::newRow("a separator inside") << u"Ана; Боян"_s << u"\"Ана; Боян\""_s;
  }
  void csvKeepsFormulasAsText() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    const CellTable table{{u"Име"_s, u"Верни"_s}, {{{ClassCell::Kind::Text, text}, {ClassCell::Kind::Number, -1}}}};
    QCOMPARE(QString::fromUtf8(ClassTableFile::csv(table).mid(3)), u"Име;Верни\r\n%1;-1\r\n"_s.arg(field));
  }
};

// The report lays out text as a printer would: it needs the fonts of a
// GUI application.
QTEST_MAIN(TestClassList)
#include "tst_class_list.moc"
