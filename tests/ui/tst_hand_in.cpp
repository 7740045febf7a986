// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/readers/read_quiz_file.h"
#include "core/storage/atomic_file_writer.h"
#include "core/classwork/class_results.h"
#include "core/sheet/result_file_reader.h"
#include "fixtures/contents.h"
#include "fixtures/dialog_answers.h"
#include "fixtures/learner.h"
#include "fixtures/session_steps.h"
#include "ui/classwindow/class_results_window.h"
#include "ui/quiz/quiz_window.h"
#include "core/export/result_document.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

void writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The results in `folder`, hidden ones too, beside the records of begun
// attempts.
QStringList filesIn(const QString &folder) {
  return QDir(folder).entryList({u"*.pdf"_s, u".*"_s}, QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList beginRecordsIn(const QString &folder) {
  return QDir(folder).entryList({u"* – начат опит.json"_s}, QDir::Files, QDir::Name);
}

}  // namespace

// A quiz that names a hand-in folder: the learner gives a name as it
// starts, and "Оцени" writes the result there at once, never over another
// file, and says where it went or why it could not.
class TestHandIn : public QObject {
  Q_OBJECT

  QTemporaryDir folder;
  std::unique_ptr<QuizWindow> window;
  DialogAnswers answers;

  QString handIn() const { return folder.filePath(u"предадени"_s); }

  // The window's dialogs are answered before it shows, as its first
  // question comes once it stands on the screen.
  void start(const QString &handInFolder, const std::optional<LearnerName> &learner = LearnerName{
                                              u"Иван Петров"_s, u"7 б"_s}, const QString &lab = {}) {
    Content content = contentWith(4, 1);
    content.handInFolder = handInFolder;
    answers = DialogAnswers();
    answers.learner = learner;
    window = answers.open(content, lab);
  }

 private slots:
  void init() { QDir(handIn()).removeRecursively(); }
  void cleanup() {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The folder is named relative to the quiz file, in a table row or a
  // GIFT comment, which a learning platform passes over.
  void quizFileNamesTheFolder_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    const QByteArray pairs = "Котка\tЖивотно\nРоза\tЦвете\n";
    QTest::newRow("table row") << u"t.zorva"_s << "Заглавие\tТест\nПредаване\tпредадени\n" + pairs << u"предадени"_s;
    QTest::newRow("table row, English, up a folder")
        << u"t.zorva"_s << "Title\tТест\nHand-in:\t../общи/7б\n" + pairs << u"../общи/7б"_s;
    QTest::newRow("none") << u"t.zorva"_s << "Заглавие\tТест\n" + pairs << QString();
    QTest::newRow("GIFT comment")
        << u"t.gift"_s << QByteArray("// Предаване: предадени\n::Q::Свържете {\n=Котка -> Животно\n=Роза -> Цвете\n}\n")
        << u"предадени"_s;
    // A server's address is no folder beside the quiz.
    QTest::newRow("table row, a server's address")
        << u"t.zorva"_s << "Заглавие\tТест\nПредаване\thttps://token:парола@cloud.example/public.php/webdav/\n" + pairs
        << u"https://token:парола@cloud.example/public.php/webdav/"_s;
    QTest::newRow("GIFT comment, a server's address")
        << u"t.gift"_s
        << QByteArray("// Предаване: HTTP://127.0.0.1:8080/dav\n::Q::Свържете {\n=Котка -> Животно\n=Роза -> Цвете\n}\n")
        << u"HTTP://127.0.0.1:8080/dav"_s;
  }
  void quizFileNamesTheFolder() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QDir(folder.path()).mkpath(u"тест"_s);
    const QString path = folder.filePath(u"тест/"_s + fileName);
    writeFile(path, text);
    const QuizFile file = readQuizFile(path);
    QVERIFY(file.isUsable());
    const QString wanted = expected.isEmpty() || expected.contains(u"://"_s)
                               ? expected
                               : QDir::cleanPath(folder.filePath(u"тест/"_s + expected));
    QCOMPARE(file.quizzes.constFirst().handInFolder, wanted);
  }

  // Asked at the start, not again; each grading hands a file in, the
  // second beside the first.
  void gradingHandsTheResultIn() {
    QDir().mkpath(handIn());
    start(handIn());
    QCOMPARE(answers.asked, QStringList{u"learner"_s});
    QVERIFY(!window->findChild<QLabel *>(u"clockField"_s));
    // The attempt's start is handed in at the name, before any phrase.
    QCOMPARE(beginRecordsIn(handIn()).size(), 1);
    QVERIFY(filesIn(handIn()).isEmpty());
    clickPairsAndGrade(*window, u"0:0 1:1 2:4"_s);
    QCOMPARE(filesIn(handIn()).size(), 1);
    const QString first = QDir(handIn()).filePath(filesIn(handIn()).constFirst());
    QCOMPARE(window->statusBar()->currentMessage(), u"Предадено: "_s + QDir::toNativeSeparators(first));
    const ResultFile read = ResultFileReader::read(first);
    QVERIFY2(read.sheet, qPrintable(read.whyNot));
    QCOMPARE(read.sheet->result.rightPairs, 2);
    QCOMPARE(read.sheet->learner.shown(), u"Иван Петров, 7 б"_s);

    window->startAgain();
    QCoreApplication::processEvents();
    clickPairsAndGrade(*window, u"0:1 1:0 2:4"_s);
    QCOMPARE(answers.asked, QStringList{u"learner"_s});
    const QStringList files = filesIn(handIn());
    QCOMPARE(files.size(), 2);
    QVERIFY2(files.at(0).endsWith(u" (2).pdf"_s) || files.at(1).endsWith(u" (2).pdf"_s), qPrintable(files.join(u", ")));
  }

  // A folder that cannot be written says why and offers another place;
  // the result stays graded in the window.
  void unwritableFolderOffersAnother() {
    start(handIn());  // never made
    answers.saveElsewhere = true;
    answers.savePath = folder.filePath(u"другаде.pdf"_s);
    clickPairsAndGrade(*window, u"0:0 1:1 2:4"_s);
    // Told at once, before any work; asked again when it fails.
    QCOMPARE(answers.asked, (QStringList{u"warning"_s, u"learner"_s, u"save elsewhere"_s, u"learner"_s,
                                         u"save path"_s}));
    QVERIFY2(answers.shown.constFirst().contains(u"папката липсва"_s), qPrintable(answers.shown.constFirst()));
    QVERIFY(window->session().isGraded());
    QVERIFY(QFile::exists(answers.savePath));
    QVERIFY(!QDir(handIn()).exists());
  }

  // Thirty learners grade at the same moment into one folder, all under
  // the same file name: every result is there, whole, under a name of its
  // own, and nothing else is.
  void thirtyLearnersAtOnceLoseNothing() {
    constexpr int kLearners = 30;
    const QString sources = folder.filePath(u"sources"_s);
    QDir().mkpath(sources);
    QDir().mkpath(handIn());
    for (int i = 0; i < kLearners; ++i) {
      MatchingSession session(contentWith(4, 1));
      recordPairs(session, u"0:0 1:1 2:4"_s);
      session.press(Button::Record);
      session.press(Button::Grade);
      const AnswerSheet sheet = AnswerSheet::of(session, {u"Ученик %1"_s.arg(i), u"7 б"_s});
      writeFile(QDir(sources).filePath(QString::number(i)), ResultDocument(sheet).pdf());
    }
    std::vector<std::unique_ptr<QProcess>> learners;
    for (int i = 0; i < kLearners; ++i) {
      learners.push_back(std::make_unique<QProcess>());
      learners.back()->start(QCoreApplication::applicationFilePath(),
                             {u"--hand-in-once"_s, QDir(sources).filePath(QString::number(i)), handIn()});
      QVERIFY(learners.back()->waitForStarted());
    }
    writeFile(QDir(handIn()).filePath(u"go"_s), {});
    for (const auto &process : learners) {
      QVERIFY(process->waitForFinished(60000));
      QCOMPARE(process->exitCode(), 0);
    }
    QVERIFY(QFile::remove(QDir(handIn()).filePath(u"go"_s)));
    QCOMPARE(filesIn(handIn()).size(), kLearners);
    const ClassResults results = ClassResults::collect(handIn());
    QVERIFY2(results.setApart.isEmpty(), qPrintable(results.setApart.value(0).reason));
    QCOMPARE(results.rows.size(), kLearners);
    QSet<QString> names;
    for (const ClassRow &row : results.rows) names << row.sheet.learner.name;
    QCOMPARE(names.size(), kLearners);
  }

  // A second read started while one runs (a quiz chosen at once) takes
  // its place: the first one's end is dropped, never shown over it.
  void aSecondReadReplacesTheFirst() {
    QDir().mkpath(handIn());
    for (int i = 0; i < 6; ++i) {
      MatchingSession session(contentWith(4, 1));
      recordPairs(session, u"0:0 1:1 2:4"_s);
      session.press(Button::Record);
      session.press(Button::Grade);
      writeFile(QDir(handIn()).filePath(u"%1.pdf"_s.arg(i)),
                ResultDocument(AnswerSheet::of(session, {u"Ученик %1"_s.arg(i), u"7 б"_s})).pdf());
    }
    QuizDialogs dialogs = QuizDialogs::standard();
    ClassResultsWindow shown(handIn(), dialogs);
    shown.collect({contentWith(4, 1)});
    shown.collect({});
    QTRY_VERIFY(!shown.isReading());
    QCOMPARE(shown.results().rows.size(), 6);
    QVERIFY(!shown.results().checkedAgainstQuiz);
    shown.collect({contentWith(4, 1)});
  }

  // A learner who gave no name at the start sees no phrase and can press
  // nothing; "Нов опит" asks again. The lab's folder holds over the
  // quiz's, and asks the name at the start as the quiz's own does.
  void noPhraseBeforeTheName() {
    const QString lab = folder.filePath(u"лаб"_s);
    QDir().mkpath(lab);
    start(handIn(), std::nullopt, lab);
    QCOMPARE(answers.asked, QStringList{u"learner"_s});
    QCOMPARE(control<QListView>(*window, u"phraseList"_s).model()->rowCount(), 0);
    QCOMPARE(control<QListView>(*window, u"meaningList"_s).model()->rowCount(), 0);
    for (int which = 0; which < 4; ++which) QVERIFY(!button(*window, Button(which)).isEnabled());
    QVERIFY(control<TextBox>(*window, u"infoBox"_s).text().startsWith(u"Тестът започва, щом въведете името си."_s));
    answers.learner = LearnerName{u"Ана"_s, {}};
    window->startAgain();
    QCOMPARE(control<QListView>(*window, u"phraseList"_s).model()->rowCount(), 4);
    clickPairsAndGrade(*window, u"0:0 1:1 2:4"_s);
    QCOMPARE(answers.asked, (QStringList{u"learner"_s, u"learner"_s}));
    QCOMPARE(filesIn(lab).size(), 1);
    QVERIFY(filesIn(lab).constFirst().contains(u"Ана"_s));
    QCOMPARE(beginRecordsIn(lab).size(), 1);
  }
};

// A learner's process in the race: waits for the start signal (the file
// "go" in the folder), then hands its result in under the name every
// learner uses.
int handInOnce(const QString &source, const QString &folder) {
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) return 3;
  const QByteArray bytes = file.readAll();
  QDeadlineTimer deadline(60000);
  while (!QFile::exists(QDir(folder).filePath(u"go"_s)))
    if (deadline.hasExpired()) return 4;
  const WriteOutcome outcome = AtomicFileWriter::writeNew(folder, u"Тест – ученик – 2026-12-13.pdf"_s, bytes);
  return outcome.ok() ? 0 : 5;
}

int main(int argc, char *argv[]) {
  if (argc == 4 && qstrcmp(argv[1], "--hand-in-once") == 0)
    return handInOnce(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  QApplication app(argc, argv);
  TestHandIn test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_hand_in.moc"
