// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/sheet/result_file_reader.h"
#include "core/session/learner_order.h"
#include "fixtures/contents.h"
#include "fixtures/dialog_answers.h"
#include "fixtures/learner.h"
#include "ui/quiz/quiz_window.h"
#include "ui/quiz/result_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

QStringList pdfsIn(const QString &folder) { return QDir(folder).entryList({u"*.pdf"_s}, QDir::Files); }

// What `pdfinfo -meta` shows of a PDF's XMP metadata.
QString metadataOf(const QString &pdf) {
  QProcess pdfinfo;
  pdfinfo.start(u"pdfinfo"_s, {u"-meta"_s, pdf});
  pdfinfo.waitForFinished();
  return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

QuizSettings examSettings(Feedback feedback) {
  QuizSettings settings;
  settings.feedback = feedback;
  settings.marks = MarkScale{{50, 63, 75, 88}};
  return settings;
}

}  // namespace

// The quiz window under the teacher's exam settings: what the learner
// sees after grading, the attempts, the time limit, the learner's own
// order, and a result that could not be handed in.
class TestExam : public QObject {
  Q_OBJECT

  QTemporaryDir folder;
  // The user's data folder, where attempts are counted: each test has
  // its own, as a computer no learner used before.
  std::unique_ptr<QTemporaryDir> dataHome;
  std::unique_ptr<QuizWindow> window;
  DialogAnswers answers;

  QString handIn() const { return folder.filePath(u"предадени"_s); }

  void start(const QuizSettings &settings, int items = 4) {
    Content content = contentWith(items, 1);
    content.handInFolder = handIn();
    content.settings = settings;
    answers = DialogAnswers();
    window = answers.open(content);
  }

  QAction &action(const QString &name) const { return control<QAction>(*window, name); }
  QString statusLabel() const { return control<QLabel>(*window, u"statusLabel"_s).text(); }

 private slots:
  void init() {
    QDir(handIn()).removeRecursively();
    dataHome = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome->path()));
  }

  void cleanup() { window.reset(); }

  // "без": the learner sees that the quiz is done and nothing else; the
  // teacher's copy holds everything.
  void noFeedbackShowsNothingButTheEnd() {
    QDir().mkpath(handIn());
    start(examSettings(Feedback::None));
    clickPairsAndGrade(*window, u"0:0 1:1 2:4"_s);
    QCOMPARE(statusLabel(), u"Завършен"_s);
    QVERIFY(!window->findChild<QLabel *>(u"markField"_s));
    // No widget holds a mark the learner may not see, hidden or not.
    QVERIFY(!control<TextBox>(*window, u"markBox"_s).isVisible());
    QVERIFY(control<TextBox>(*window, u"markBox"_s).text().isEmpty());
    QVERIFY(!control<TextBox>(*window, u"infoBox"_s).text().contains(u"Верни"_s));
    QVERIFY(!button(*window, Button::Explain).isEnabled());
    for (const QString &name : {u"showResultAction"_s, u"saveResultAction"_s, u"printResultAction"_s})
      QVERIFY2(!action(name).isEnabled(), qPrintable(name));
    window->showResult();
    QVERIFY(!window->resultWindow());
    const QStringList files = pdfsIn(handIn());
    QCOMPARE(files.size(), 1);
    const ResultFile read = ResultFileReader::read(QDir(handIn()).filePath(files.constFirst()));
    QVERIFY2(read.sheet, qPrintable(read.whyNot));
    QCOMPARE(read.sheet->result.rightPairs, 2);
    QCOMPARE(read.sheet->result.mark, 3);
    QVERIFY(!read.sheet->computer.isEmpty());
    QCOMPARE(read.sheet->run, AnswerSheet::thisRun());
  }

  // "оценка": the grade and the mark, no pair's mark, no right meaning.
  void gradeOnlyShowsTheGrade() {
    QDir().mkpath(handIn());
    start(examSettings(Feedback::GradeOnly));
    clickPairsAndGrade(*window, u"0:0 1:1 2:2"_s);
    QCOMPARE(statusLabel(), u"Верни: 75%"_s);
    QCOMPARE(control<QLabel>(*window, u"markField"_s).text(), u"Оценка: Много добър 5"_s);
    QVERIFY(!control<TextBox>(*window, u"markBox"_s).isVisible());
    QVERIFY(!button(*window, Button::Explain).isEnabled());
    window->showResult();
    QVERIFY(window->resultWindow());
    const auto &table = control<QTableWidget>(*window->resultWindow(), u"resultTable"_s);
    QCOMPARE(table.columnCount(), 2);  // phrase and meaning: no mark, no right meaning
    QVERIFY(label(*window->resultWindow(), u"Верни: 3 от 4 (75 %), Много добър 5"_s).isVisible());
    // The learner's own PDF tells no pair's mark in its metadata either;
    // the teacher's copy keeps them.
    answers.savePath = folder.filePath(u"моят.pdf"_s);
    window->saveResult();
    QVERIFY(!metadataOf(answers.savePath).contains(u"correct="_s));
    QVERIFY(metadataOf(QDir(handIn()).filePath(pdfsIn(handIn()).constFirst())).contains(u"correct=\"True\""_s));
  }

  void attemptsRunOut() {
    QDir().mkpath(handIn());
    QuizSettings settings;
    settings.attempts = 1;
    start(settings);
    QVERIFY(!action(u"startAgainAction"_s).isEnabled());  // during the attempt
    clickPairsAndGrade(*window, u"0:0 1:1 2:2"_s);
    QVERIFY(!action(u"startAgainAction"_s).isEnabled());
    window->startAgain();
    QVERIFY(window->session().isGraded());
    // The program started again on this computer gives no fresh attempt.
    start(settings);
    QCOMPARE(window->exam().stage(), ExamRun::Stage::WaitingForName);
    QCOMPARE(answers.shown.constLast(), u"Опитите за този тест свършиха: започнати са 1 от 1. Кажете на учителя."_s);
    QCOMPARE(control<QListView>(*window, u"phraseList"_s).model()->rowCount(), 0);
  }

  // During an attempt nothing starts it again or shows the class's
  // results; Exit hands in what is recorded as unfinished, asking nothing.
  void exitDuringTheAttemptHandsItIn() {
    QDir().mkpath(handIn());
    start({});
    for (const QString &name : {u"startAgainAction"_s, u"openQuizAction"_s, u"classResultsAction"_s})
      QVERIFY2(!action(name).isEnabled(), qPrintable(name));
    clickPair(*window, 0, 0);
    window->exitProgram();
    QVERIFY(!answers.asked.contains(u"exit"_s));
    QCOMPARE(pdfsIn(handIn()).size(), 1);
    const ResultFile read = ResultFileReader::read(QDir(handIn()).filePath(pdfsIn(handIn()).constFirst()));
    QVERIFY2(read.sheet, qPrintable(read.whyNot));
    QCOMPARE(read.sheet->result.ending, AttemptEnding::Unfinished);
    QCOMPARE(read.sheet->result.rightPairs, 1);
    QCOMPARE(read.sheet->attempt, 1);
    QVERIFY(read.sheet->result.startedAt.isValid());
  }

  // The time left shows and, at 0, the quiz is graded as it stands and
  // handed in.
  void timeUpHandsIn() {
    QDir().mkpath(handIn());
    QuizSettings settings;
    settings.minutes = 40;
    start(settings);
    QVERIFY(window->clock());
    QVERIFY(control<QLabel>(*window, u"clockField"_s).text().startsWith(u"Остава време: "_s));
    clickPair(*window, 0, 0);
    emit window->clock()->expired();
    QVERIFY(window->session().isGraded());
    QCOMPARE(statusLabel(), u"Верни: 25%"_s);
    QCOMPARE(pdfsIn(handIn()).size(), 1);
    // Said where the time stood, and kept in the result.
    QCOMPARE(control<QLabel>(*window, u"clockField"_s).text(), u"Времето изтече."_s);
    QVERIFY(control<QLabel>(*window, u"clockField"_s).isVisible());
    const ResultFile read = ResultFileReader::read(QDir(handIn()).filePath(pdfsIn(handIn()).constFirst()));
    QVERIFY2(read.sheet, qPrintable(read.whyNot));
    QCOMPARE(read.sheet->result.ending, AttemptEnding::TimeUp);
    window->showResult();
    QVERIFY(label(*window->resultWindow(), u"Времето изтече."_s).isVisible());
  }

  // Asked the name at the start, the learner sees the lists in an order
  // of the learner's own, again after "Нов опит".
  void theLearnersOwnOrder() {
    QDir().mkpath(handIn());
    QuizSettings settings;
    settings.order = ListOrder::Shuffled;
    start(settings, 12);
    const Content &content = window->session().content();
    const MatchingSession expected(content, LearnerOrder::seedFor(content, *answers.learner));
    QCOMPARE(window->session().phrases().texts(), expected.phrases().texts());
    QCOMPARE(window->session().meanings().texts(), expected.meanings().texts());
    clickPairsAndGrade(*window, u"0:0 1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 11:11"_s);
    QVERIFY(window->session().isGraded());
    window->startAgain();
    QCOMPARE(window->session().phrases().texts(), expected.phrases().texts());
  }

  // A result that could not be handed in stays marked, is offered again,
  // and only then does "Exit" ask.
  void aResultNotHandedInIsKept() {
    start({});  // the folder is never made
    QVERIFY(!action(u"handInAgainAction"_s).isEnabled());
    clickPairsAndGrade(*window, u"0:0 1:1 2:4"_s);
    QVERIFY(window->isResultNotHandedIn());
    QCOMPARE(control<QLabel>(*window, u"notHandedInField"_s).text(), u"Резултатът не е предаден"_s);
    QVERIFY(action(u"handInAgainAction"_s).isEnabled());

    window->exitProgram();
    QCOMPARE(answers.asked.constLast(), u"exit"_s);
    QVERIFY(window->isVisible());

    QDir().mkpath(handIn());
    action(u"handInAgainAction"_s).trigger();
    QCOMPARE(pdfsIn(handIn()).size(), 1);
    QVERIFY(!window->isResultNotHandedIn());
    QVERIFY(!control<QLabel>(*window, u"notHandedInField"_s).isVisible());
    QVERIFY(!action(u"handInAgainAction"_s).isEnabled());
    const qsizetype asked = answers.asked.size();
    window->exitProgram();
    QCOMPARE(answers.asked.size(), asked);
  }
};

QTEST_MAIN(TestExam)
#include "tst_exam.moc"
