// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "core/readers/read_quiz_file.h"
#include "core/storage/documents_folder.h"
#include "fixtures/dialog_answers.h"
#include "fixtures/learner.h"
#include "fixtures/outside_program.h"
#include "ui/classwindow/class_results_window.h"
#include "ui/dialogs/learner_name_dialog.h"
#include "ui/quiz/quiz_window.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

// Four idioms and a distractor.
const QByteArray kItems =
    "Израз\tЗначение\n"
    "бял ден\tхубав ден\n"
    "вадя душата\tизмъчвам\n"
    "гол като пушка\tмного беден\n"
    "дявол да го вземе\tкакво да се прави\n"
    "\tзлобен\n";

// The class's quiz, handed in to the folder "предадени" beside it.
const QByteArray kQuiz = "Заглавие\tИдиоми 7б\nПредаване\tпредадени\n" + kItems;

// The same idioms as an exam for a class of five on a list, marked on
// the teacher's scale, handed in to "изпит".
const QByteArray kExam = "Заглавие\tИзпит 7б\nПредаване\tизпит\nУченици\t7б.csv\nОценки\t50 63 75 88\n" + kItems;
const QByteArray kClassList =
    "№;Име;ИД\n1;Ана Димова;ana@school.bg\n2;Борис Ангелов;boris@school.bg\n3;Вера Петрова;vera@school.bg\n"
    "4;Георги Илиев;georgi@school.bg\n5;Яна Колева;yana@school.bg\n";

// Types into the focused control a key at a time, Cyrillic included.
void type(const QString &text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()), QString(c),
                        Qt::NoModifier);
}

// One learner at a lab PC: the real program's window on the X server, the
// real name dialog answered by keys as it comes up, pairs clicked, "Оцени".
// Exits with 0 when the window says the result was handed in.
//
// Pairs written "exit:0:0 1:1" are recorded and the learner leaves with
// "Exit" before grading: 0 when what was recorded was handed in. A
// learner refused at the name exits with 6, the refusal on its output.
int takeQuiz(const QString &quizPath, const QString &name, const QString &schoolClass, const QString &pairs) {
  const QuizFile file = readQuizFile(quizPath);
  if (!file.isUsable()) return 3;
  QuizWindow window(file.quizzes.constFirst());
  // The name dialog is answered by keys as it comes up; a refusal of the
  // name comes as a message box right after it.
  bool named = false;
  QString refusal;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *box = qobject_cast<QMessageBox *>(modal); box && named) {
      refusal = box->text();
      box->accept();
      return;
    }
    auto *dialog = qobject_cast<LearnerNameDialog *>(modal);
    if (!dialog || !dialog->isVisible() || named) return;
    // An X server without a window manager gives no window the focus.
    QApplication::setActiveWindow(dialog);
    named = true;
    type(name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    type(schoolClass);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  watcher.start(50);
  window.show();
  if (!QTest::qWaitFor([&] { return named; }, 20000)) return 4;
  QTest::qWait(300);
  watcher.stop();
  if (!refusal.isEmpty()) {
    QTextStream(stdout) << refusal << Qt::endl;
    return 6;
  }
  QApplication::setActiveWindow(&window);
  const bool leaves = pairs.startsWith(u"exit:"_s);
  if (leaves)
    clickPairs(window, pairs.mid(5));
  else
    clickPairsAndGrade(window, pairs);
  bool handedIn = window.statusBar()->currentMessage().startsWith(u"Предадено: "_s);
  window.exitProgram();
  if (leaves) handedIn = window.statusBar()->currentMessage().startsWith(u"Предадено: "_s);
  return handedIn ? 0 : 5;
}

}  // namespace

// A whole class round on X11: learners take the quiz in processes of their
// own and grade at once into the folder the quiz names; the teacher opens
// the folder from the menu, sorts, saves the table, and collects the same
// from the command line.
class TestClassRound : public QObject {
  Q_OBJECT

  QTemporaryDir folder;
  QString quizPath() const { return folder.filePath(u"идиоми.zorva"_s); }
  QString handIn() const { return folder.filePath(u"предадени"_s); }
  QString examPath() const { return folder.filePath(u"изпит.zorva"_s); }
  QString examHandIn() const { return folder.filePath(u"изпит"_s); }

  static void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Learners in processes of their own, each typing `name` into the name
  // dialog and its class after a Tab.
  struct Learner {
    QString name, schoolClass, pairs;
  };
  // One learner at a lab computer of its own: a home folder of its own
  // and, where the test runs as root, a host name of its own (unshare
  // --uts), as a second PC would have. Exits as takeQuiz does.
  int takeAt(const QString &computer, const QString &quiz, const Learner &learner) const {
    const QString home = folder.filePath(u"дом-"_s + computer);
    QDir().mkpath(home);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_DATA_HOME"_s, home + u"/.local/share"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList arguments{u"--learner"_s, quiz, learner.name, learner.schoolClass, learner.pairs};
    if (ownHostNames())
      process.start(u"unshare"_s, QStringList{u"--uts"_s, u"sh"_s, u"-c"_s, u"hostname \"$0\" && exec \"$@\""_s,
                                              computer, QCoreApplication::applicationFilePath()} +
                                      arguments);
    else
      process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(90000)) return -1;
    return process.exitCode();
  }
  static bool ownHostNames() { return ::geteuid() == 0 && !QStandardPaths::findExecutable(u"unshare"_s).isEmpty(); }

  static void takeQuizzes(const QString &quiz, const QList<Learner> &learners) {
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const Learner &learner : learners) {
      processes.push_back(std::make_unique<QProcess>());
      processes.back()->setProcessChannelMode(QProcess::ForwardedChannels);
      processes.back()->start(QCoreApplication::applicationFilePath(),
                              {u"--learner"_s, quiz, learner.name, learner.schoolClass, learner.pairs});
    }
    for (const auto &process : processes) {
      QVERIFY(process->waitForFinished(90000));
      QCOMPARE(process->exitCode(), 0);
    }
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    QFile quiz(quizPath());
    QVERIFY(quiz.open(QIODevice::WriteOnly));
    quiz.write(kQuiz);
    quiz.close();
    QVERIFY(QDir().mkpath(handIn()));
  }

  void learnersHandIn() {
    // Item keys as the quiz holds them: 0 бял ден ... 3 дявол, 4 the distractor.
    const QList<Learner> learners{{u"Яна Колева"_s, u"7 б"_s, u"0:0 1:1 2:2 3:3"_s},
                                  {u"Борис Ангелов"_s, u"7 б"_s, u"0:1 1:0 2:2"_s},
                                  {u"Ана Димова"_s, u"7 б"_s, u"0:0 1:1 2:4"_s}};
    takeQuizzes(quizPath(), learners);
    QCOMPARE(QDir(handIn()).entryList({u"*.pdf"_s}, QDir::Files).size(), 3);
  }

  // The class window from the menu: learners in Bulgarian order, the
  // foreign file set apart, the share row last however it is sorted; the
  // table saved as .xlsx opens in openpyxl.
  void teacherSeesTheClass() {
    QFile note(QDir(handIn()).filePath(u"бележки.txt"_s));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write("не е резултат");
    note.close();
    const auto window = openWindow();
    DialogAnswers answers;
    answers.answer(*window);
    answers.resultsFolder = handIn();
    answers.tablePath = folder.filePath(u"клас.xlsx"_s);
    control<QAction>(*window, u"classResultsAction"_s).trigger();
    ClassResultsWindow *shown = window->classResultsWindow();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QTRY_VERIFY(!shown->isReading());
    const QTableView &table = control<QTableView>(*shown, u"classTable"_s);
    const auto cell = [&table](int row, int column) { return table.model()->index(row, column).data().toString(); };
    QCOMPARE(table.model()->rowCount(), 4);
    QCOMPARE((QStringList{cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 0)}),
             (QStringList{u"Ана Димова"_s, u"Борис Ангелов"_s, u"Яна Колева"_s, u"Верни в класа"_s}));
    QCOMPARE(cell(2, 7), u"100 %"_s);
    QCOMPARE(control<QTableWidget>(*shown, u"setApartTable"_s).rowCount(), 1);

    const int percent = 7;
    for (Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
      table.horizontalHeader()->setSortIndicator(percent, order);
      QCOMPARE(cell(3, 0), u"Верни в класа"_s);
    }
    QCOMPARE(cell(0, 0), u"Борис Ангелов"_s);  // 25 %, the lowest

    QTest::mouseClick(&control<QPushButton>(*shown, u"saveTableButton"_s), Qt::LeftButton);
    QCOMPARE(pythonOn(u"import openpyxl,sys\ns=openpyxl.load_workbook(sys.argv[1])['Резултати']\n"
                      "print([c.value for c in s['A']], s['H4'].value, sep='|')"_s,
                      answers.tablePath),
             u"['Ученик', 'Борис Ангелов', 'Ана Димова', 'Яна Колева', 'Верни в класа']|1"_s);  // as sorted
  }

  // A class of five on a list: three learners find their names by typing
  // a part of them and Enter; two hand nothing in.
  void classOnAListHandsIn() {
    write(examPath(), kExam);
    write(folder.filePath(u"7б.csv"_s), kClassList);
    QVERIFY(QDir().mkpath(examHandIn()));
    takeQuizzes(
        examPath(),
        {{u"яна"_s, {}, u"0:0 1:1 2:2 3:3"_s}, {u"бор"_s, {}, u"0:1 1:0 2:2"_s}, {u"ана д"_s, {}, u"0:0 1:1 2:4"_s}});
    QCOMPARE(QDir(examHandIn()).entryList({u"*.pdf"_s}, QDir::Files).size(), 3);
    // and the start of each attempt, at the name
    QCOMPARE(QDir(examHandIn()).entryList({u"*.json"_s}, QDir::Files).size(), 3);
  }

  // The teacher chooses the exam: the summary, a row for each of the five,
  // the two who handed nothing in, the analysis; the workbook, the grade
  // list and the report on paper read by programs that are not ours.
  void teacherSeesWhoIsMissing() {
    const auto window = openWindow();
    DialogAnswers answers;
    answers.answer(*window);
    answers.resultsFolder = examHandIn();
    answers.quizFile = examPath();
    control<QAction>(*window, u"classResultsAction"_s).trigger();
    ClassResultsWindow *shown = window->classResultsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QTRY_VERIFY(!shown->isReading());
    // Before the test and its list are chosen, nobody is known to be missing.
    QVERIFY(control<QLabel>(*shown, u"classAtAGlance"_s).text().startsWith(u"Намерени резултати: 3 (без списък"_s));
    QTest::mouseClick(&control<QPushButton>(*shown, u"chooseQuizButton"_s), Qt::LeftButton);
    QCOMPARE(answers.quizFolder, folder.path());
    QTRY_VERIFY(!shown->isReading());
    const QString atAGlance =
        u"Предали: 3 от 5. Не са предали: Вера Петрова, Георги Илиев. Среден резултат: 58 %. Среден успех: 3,67.\n"
        "Слаб 2: 1, Среден 3: 1, Добър 4: 0, Много добър 5: 0, Отличен 6: 1"_s;
    QCOMPARE(control<QLabel>(*shown, u"classAtAGlance"_s).text(), atAGlance);
    QVERIFY(control<QLabel>(*shown, u"testFigures"_s).text().contains(u"Надеждност (KR-20): "_s));
    const QTableView &table = control<QTableView>(*shown, u"classTable"_s);
    const auto cell = [&table](int row, int column) { return table.model()->index(row, column).data().toString(); };
    QCOMPARE(table.model()->rowCount(), 6);
    QCOMPARE((QStringList{cell(0, 1), cell(1, 1), cell(3, 1), cell(3, 5), cell(4, 3)}),
             (QStringList{u"Ана Димова"_s, u"Борис Ангелов"_s, u"Георги Илиев"_s, u"не е предал(а)"_s,
                          u"yana@school.bg"_s}));
    const QTableWidget &analysis = control<QTableWidget>(*shown, u"analysisTable"_s);
    QCOMPARE(analysis.rowCount(), 4);
    QCOMPARE(analysis.item(0, 8)->text(), u"вадя душата (1)"_s);

    // A folder opened again keeps the chosen test; the saved line of
    // another folder goes.
    answers.resultsFolder = examHandIn();
    QTest::mouseClick(&control<QPushButton>(*shown, u"openFolderButton"_s), Qt::LeftButton);
    QTRY_VERIFY(!shown->isReading());
    QCOMPARE(control<QLabel>(*shown, u"classAtAGlance"_s).text(), atAGlance);

    // Enter on a row leaves the window open.
    const_cast<QTableView &>(table).setFocus();
    QTest::keyClick(const_cast<QTableView *>(&table), Qt::Key_Return);
    QVERIFY(shown->isVisible());

    answers.tablePath = folder.filePath(u"изпит"_s);  // no ending typed
    QTest::mouseClick(&control<QPushButton>(*shown, u"saveTableButton"_s), Qt::LeftButton);
    // Proposed among the teacher's documents, never in the share.
    QCOMPARE(answers.proposedPath, QDir(DocumentsFolder::path()).filePath(u"Резултати – Изпит 7б.ods"_s));
    QCOMPARE(control<QLabel>(*shown, u"savedLine"_s).text(),
             u"Записано в „%1“."_s.arg(folder.filePath(u"изпит.ods"_s)));
    answers.tablePath = folder.filePath(u"изпит.xlsx"_s);
    QTest::mouseClick(&control<QPushButton>(*shown, u"saveTableButton"_s), Qt::LeftButton);
    QCOMPARE(pythonOn(u"import openpyxl,sys\nb=openpyxl.load_workbook(sys.argv[1])\ns=b['Резултати']\n"
                      "a=b['Анализ']\nprint(s['B5'].value,s['F5'].value,a['A2'].value,a['I2'].value,sep='|')"_s,
                      answers.tablePath),
             u"Георги Илиев|не е предал(а)|бял ден|вадя душата (1)"_s);
    // Numbers she can compute with: the right count, the percent, the
    // mark and the averages are numbers; ДА is filled green.
    QCOMPARE(pythonOn(u"import openpyxl,sys\ns=openpyxl.load_workbook(sys.argv[1])['Резултати']\n"
                      "h=[c.value for c in s[1]]\nrow=s[2]\nlast=s[s.max_row]\n"
                      "def at(r,name): return r[h.index(name)]\n"
                      "print(at(row,'Верни').data_type,at(row,'Процент').number_format,at(row,'Оценка').data_type,"
                      "round(at(last,'Оценка').value,2),at(last,h[-2]).number_format,s.print_title_cols,"
                      "[c.fill.fgColor.rgb for c in row if c.value=='ДА'][0],sep='|')"_s,
                      answers.tablePath),
             u"n|0%|n|3.67|0%|$A:$B|FFC8FFC8"_s);

    answers.tablePath = folder.filePath(u"оценки.csv"_s);
    QTest::mouseClick(&control<QPushButton>(*shown, u"saveGradesButton"_s), Qt::LeftButton);
    QCOMPARE(pythonOn(u"import csv,sys\nr=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig'),delimiter=';'))\n"
                      "print(len(r),r[0],r[2],r[4],sep='|')"_s,
                      answers.tablePath),
             u"6|['№', 'Име', 'ИД', 'Оценка', 'Процент']|['2', 'Борис Ангелов', 'boris@school.bg', '2', '25']|"
             "['4', 'Георги Илиев', 'georgi@school.bg', '', '']"_s);

    answers.tablePath = folder.filePath(u"отчет.pdf"_s);
    QTest::mouseClick(&control<QPushButton>(*shown, u"saveReportButton"_s), Qt::LeftButton);
    const QString report = outputOf(u"pdftotext"_s, {u"-layout"_s, answers.tablePath, u"-"_s});
    for (const QString &expected : {u"Предали: 3 от 5. Не са предали: Вера Петрова, Георги Илиев."_s, u"стр. 1 от 2"_s,
                                    u"за преговор"_s, u"По изрази"_s, u"Надеждност (KR-20)"_s})
      QVERIFY2(report.contains(expected), qPrintable(expected));
  }

  // An exam a learner after a better mark tries to get around, on two
  // computers: Ана starts again on hers and is refused; Вера leaves in
  // the middle; Борис takes it on both computers, the second time on a
  // copy edited to give the hint and any number of attempts. The
  // teacher's window, the grade list and the workbook show each case.
  void examAcrossComputers() {
    const QString exam = folder.filePath(u"изпит 7в.zorva"_s);
    const QString copy = folder.filePath(u"изпит 7в – копие.zorva"_s);
    const QByteArray head = "Заглавие\tИзпит 7в\nПредаване\tизпит 7в\nУченици\t7б.csv\nОценки\t50 63 75 88\n";
    write(exam, head + "Подсказка\tне\nОпити\t1\n" + kItems);
    write(copy, head + "Подсказка\tда\n" + kItems);
    write(folder.filePath(u"7б.csv"_s), kClassList);
    const QString results = folder.filePath(u"изпит 7в"_s);
    QVERIFY(QDir().mkpath(results));
    QCOMPARE(takeAt(u"PC-01"_s, exam, {u"ана д"_s, {}, u"0:0 1:1 2:2 3:3"_s}), 0);
    QCOMPARE(takeAt(u"PC-01"_s, exam, {u"ана д"_s, {}, u"0:0 1:1 2:2 3:3"_s}), 6);
    QCOMPARE(takeAt(u"PC-02"_s, exam, {u"вера"_s, {}, u"exit:0:0"_s}), 0);
    QCOMPARE(takeAt(u"PC-01"_s, exam, {u"бор"_s, {}, u"0:0 1:1 2:2 3:3"_s}), 0);
    QCOMPARE(takeAt(u"PC-02"_s, copy, {u"бор"_s, {}, u"0:1 1:0 2:2"_s}), 0);
    QCOMPARE(QDir(results).entryList({u"*.pdf"_s}, QDir::Files).size(), 4);

    const auto window = openWindow();
    DialogAnswers answers;
    answers.answer(*window);
    answers.resultsFolder = results;
    answers.quizFile = exam;
    control<QAction>(*window, u"classResultsAction"_s).trigger();
    ClassResultsWindow *shown = window->classResultsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QTRY_VERIFY(!shown->isReading());
    QTest::mouseClick(&control<QPushButton>(*shown, u"chooseQuizButton"_s), Qt::LeftButton);
    QTRY_VERIFY(!shown->isReading());
    const QTableView &table = control<QTableView>(*shown, u"classTable"_s);
    const auto cell = [&table](int row, int column) { return table.model()->index(row, column).data().toString(); };
    QCOMPARE(cell(0, 2), QString());  // № Ученик Внимание: Ана's one attempt
    const QString twoComputers = ownHostNames() ? u"от два компютъра (този: „PC-02“); "_s : QString();
    QCOMPARE(cell(1, 1), u"Борис Ангелов"_s);
    QCOMPARE(cell(1, 2), twoComputers + u"решен с други настройки на теста; опит 2 при разрешени 1: не се брои"_s);
    QCOMPARE(cell(3, 1), u"Вера Петрова"_s);
    QCOMPARE(cell(3, 2), u"незавършен: излязъл(а) от теста"_s);
    // The flags stand where the window opens, without scrolling.
    QVERIFY(table.visualRect(table.model()->index(1, 2)).right() < table.viewport()->width());

    answers.tablePath = folder.filePath(u"изпит 7в оценки.csv"_s);
    QTest::mouseClick(&control<QPushButton>(*shown, u"saveGradesButton"_s), Qt::LeftButton);
    QCOMPARE(pythonOn(u"import csv,sys\nr=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig'),delimiter=';'))\n"
                      "print(r[1][3],r[2][3],r[3][3],sep='|')"_s,
                      answers.tablePath),
             u"6|6|2"_s);  // Борис's attempt within the limit, not the later one
    answers.tablePath = folder.filePath(u"изпит 7в.xlsx"_s);
    QTest::mouseClick(&control<QPushButton>(*shown, u"saveTableButton"_s), Qt::LeftButton);
    QCOMPARE(pythonOn(u"import openpyxl,sys\ns=openpyxl.load_workbook(sys.argv[1])['Резултати']\n"
                      "print(s['C1'].value,s['B3'].value,s['C5'].value,sep='|')"_s,
                      answers.tablePath),
             u"Внимание|Борис Ангелов|незавършен: излязъл(а) от теста"_s);
  }

  // The same from the command line, without a display: the table on
  // standard output, the foreign file named on standard error, the CSV.
  void teacherCollectsFromTheCommandLine() {
    QProcess zorva;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    zorva.setProcessEnvironment(environment);
    const QString csv = folder.filePath(u"клас.csv"_s);
    zorva.start(u"" ZORVA_BINARY ""_s, {u"--results"_s, handIn(), u"--test"_s, quizPath(), u"-o"_s, csv});
    QVERIFY(zorva.waitForFinished(60000));
    QCOMPARE(zorva.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(zorva.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(2).startsWith(u"Борис Ангелов\t\t7 б\t"_s));
    QVERIFY(QString::fromUtf8(zorva.readAllStandardError()).contains(u"бележки.txt: не е PDF файл"_s));
    QCOMPARE(pythonOn(u"import csv,sys\nr=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig'),delimiter=';'))\n"
                      "print(r[3][0],r[3][7],r[4][9],sep='|')"_s,
                      csv),
             u"Яна Колева|100 %|67 %"_s);
  }
};

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (argc == 6 && qstrcmp(argv[1], "--learner") == 0) {
    const QStringList arguments = QCoreApplication::arguments();
    return takeQuiz(arguments.at(2), arguments.at(3), arguments.at(4), arguments.at(5));
  }
  TestClassRound test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_class_round.moc"
