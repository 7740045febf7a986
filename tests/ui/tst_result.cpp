// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/model/quiz_fingerprint.h"
#include "core/sheet/result_file_reader.h"
#include "core/session/quiz_result.h"
#include "fixtures/contents.h"
#include "fixtures/dialog_answers.h"
#include "fixtures/learner.h"
#include "fixtures/outside_program.h"
#include "fixtures/session_steps.h"
#include "ui/dialogs/learner_name_dialog.h"
#include "ui/quiz/quiz_window.h"
#include "core/export/result_document.h"
#include "ui/quiz/result_window.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

namespace {

// What a poppler tool prints about a PDF file.
QString poppler(const QString &tool, const QStringList &arguments) { return outputOf(tool, arguments); }

// The text of a PDF file, its white space made single blanks.
QString pdfText(const QString &file) {
  return poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, file, u"-"_s}).simplified();
}

// The value of one line of pdfinfo, as "Title" or "Pages".
QString pdfInfo(const QString &file, const QString &key) {
  for (const QString &line : poppler(u"pdfinfo"_s, {u"-enc"_s, u"UTF-8"_s, file}).split(u'\n'))
    if (line.startsWith(key + u':')) return line.mid(key.size() + 1).trimmed();
  return {};
}

// The file's XMP metadata, as pdfinfo -meta prints it.
QString pdfMetadata(const QString &file) {
  return poppler(u"pdfinfo"_s, {u"-meta"_s, file});
}

// Types `text` into `widget` a key at a time, Cyrillic letters included.
void type(QWidget *widget, const QString &text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Item 0 and 1 swapped, 2 with the distractor, 3 unpaired.
const QString kMixedPairs = u"0:1 1:0 2:4"_s;

}  // namespace

// The graded quiz in the result window, saved as a PDF and printed through
// a printer into a PDF, read back with poppler's tools.
class TestResult : public QObject {
  Q_OBJECT

  std::unique_ptr<QuizWindow> window;
  DialogAnswers answers;
  std::unique_ptr<QTemporaryDir> folder;

  void start(const Content &content) {
    window = openWindow(content);
    answers = DialogAnswers();
    answers.answer(*window);
  }
  void trigger(const QString &action) { control<QAction>(*window, action).trigger(); }
  QStringList written() const { return QDir(folder->path()).entryList(QDir::Files); }

 private slots:
  void init() { folder = std::make_unique<QTemporaryDir>(); }
  void cleanup() {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Before grading the three commands are off and do nothing if reached.
  void resultCommandsWaitForGrading() {
    start(contentWith(4, 1));
    const QStringList commands{u"showResultAction"_s, u"saveResultAction"_s, u"printResultAction"_s};
    for (const QString &name : commands) QVERIFY(!control<QAction>(*window, name).isEnabled());
    window->showResult();
    window->saveResult();
    window->printResult();
    QVERIFY(!window->resultWindow());
    QCOMPARE(answers.asked, QStringList());
    clickPairsAndGrade(*window, kMixedPairs);
    for (const QString &name : commands) QVERIFY(control<QAction>(*window, name).isEnabled());
  }

  // A row per item: phrase, paired meaning or "—", ДА or НЕ, the right
  // meaning; the table takes the arrows, Esc closes the window.
  void resultWindowShowsEveryItem() {
    start(contentWith(4, 1));
    clickPairsAndGrade(*window, kMixedPairs);
    trigger(u"showResultAction"_s);
    ResultWindow *shown = window->resultWindow();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(control<QLabel>(*shown, u"resultTitle"_s).text(), contentWith(4).title);
    QCOMPARE(control<QLabel>(*shown, u"resultGrade"_s).text(), u"Верни: 0 от 4 (0 %)"_s);
    QCOMPARE(control<QLabel>(*shown, u"resultDate"_s).text(),
             window->session().gradedAt().toString(u"dd.MM.yyyy HH:mm"_s));
    QVERIFY(!shown->findChild<QLabel *>(u"resultHint"_s));

    QTableWidget &table = control<QTableWidget>(*shown, u"resultTable"_s);
    const QStringList paired{meaningOf(1), meaningOf(0), meaningOf(4), u"—"_s};
    QCOMPARE(table.rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
      QCOMPARE(table.item(row, 0)->text(), phraseOf(row));
      QCOMPARE(table.item(row, 1)->text(), paired[row]);
      QCOMPARE(table.item(row, 2)->text(), u"НЕ"_s);
      QCOMPARE(table.item(row, 3)->text(), meaningOf(row));
    }

    QApplication::setActiveWindow(shown);
    QCOMPARE(QApplication::focusWidget(), &table);
    QTest::keyClick(&table, Qt::Key_Down);
    QCOMPARE(table.currentRow(), 1);
    QTest::keyClick(&table, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window->resultWindow());
  }

  // The PDF holds the title, the learner, the date, the grade, the hint,
  // every phrase with its mark; its information names quiz, learner and
  // grade. It is proposed in the documents folder, named after them, and
  // in the home folder when there is no documents folder.
  void savedPdfHoldsTheResult() {
    const QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
    start(contentWith(4, 1));
    window->session().choosePhrase(window->session().phrases().rowOfKey(3));
    window->session().chooseMeaning(window->session().meanings().rowOfKey(3));
    clickButton(*window, Button::Explain);  // the hint records 3 with 3
    clickPairsAndGrade(*window, u"0:0 1:2"_s);
    answers.savePath = folder->filePath(u"резултат.pdf"_s);
    trigger(u"saveResultAction"_s);
    QCOMPARE(answers.asked, (QStringList{u"learner"_s, u"save path"_s}));

    const QuizResult result = QuizResult::of(window->session());
    const QString date = result.gradedAt.toString(u"yyyy-MM-dd"_s);
    const QString proposed = u"Zorva по БЕЛ - идиоми - 01 – Иван Петров, 7 б – %1.pdf"_s.arg(date);
    QCOMPARE(answers.proposedPath, QDir(home.path()).filePath(proposed));
    QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));
    const QString saved = std::exchange(answers.savePath, QString());
    trigger(u"saveResultAction"_s);
    QCOMPARE(answers.proposedPath, QDir(home.filePath(u"Documents"_s)).filePath(proposed));
    answers.savePath = saved;
    qputenv("HOME", realHome);
    qunsetenv("XDG_CONFIG_HOME");
    answers.asked.clear();

    const QString text = pdfText(answers.savePath);
    for (const QString &expected : {result.title, u"Иван Петров, 7 б"_s, result.dateLine(),
                                    u"Верни: 2 от 4 (50 %)"_s, u"Подсказката („Обясни“) е използвана."_s})
      QVERIFY2(text.contains(expected), qPrintable(expected));
    for (int item = 0; item < 4; ++item) QVERIFY(text.contains(phraseOf(item)));
    QCOMPARE(text.count(u"ДА"_s), 2);
    QCOMPARE(text.count(u"НЕ"_s), 2);
    // Each row reads across, on its first line: phrase, the meaning chosen,
    // the mark, the right meaning, under their headings.
    const QString layout = poppler(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, answers.savePath, u"-"_s});
    QVERIFY(layout.contains(QRegularExpression(u"Израз +Избрано значение +Оценка +Вярно значение"_s)));
    const auto firstWord = [](const QString &text) { return QRegularExpression::escape(text.section(u' ', 0, 0)); };
    for (const ResultRow &row : result.rows) {
      const QRegularExpression across(u"(^|\n)"_s + firstWord(row.phrase) + u".* "_s + firstWord(row.pairedMeaning) +
                                      u".* "_s + (row.right ? u"ДА"_s : u"НЕ"_s) + u" .* "_s +
                                      firstWord(row.rightMeaning));
      QVERIFY2(layout.contains(across), qPrintable(across.pattern() + u"\n"_s + layout));
    }

    const QString title = pdfInfo(answers.savePath, u"Title"_s);
    for (const QString &part : {result.title, u"Иван Петров"_s, u"Верни: 2 от 4 (50 %)"_s})
      QVERIFY2(title.contains(part), qPrintable(title));
    QCOMPARE(pdfInfo(answers.savePath, u"Author"_s), u"Иван Петров, 7 б"_s);
    QCOMPARE(pdfInfo(answers.savePath, u"Subject"_s), result.title);
    QCOMPARE(pdfInfo(answers.savePath, u"Keywords"_s), u"Верни: 2 от 4 (50 %)"_s);
    const QString metadata = pdfMetadata(answers.savePath);
    QVERIFY(metadata.contains(u"<rdf:li>Иван Петров, 7 б</rdf:li>"_s));

    // The answer sheet comes back out of the file whole.
    const ResultFile read = ResultFileReader::read(answers.savePath);
    QVERIFY2(read.sheet, qPrintable(read.whyNot));
    QCOMPARE(read.sheet->learner.shown(), u"Иван Петров, 7 б"_s);
    QCOMPARE(read.sheet->fingerprint, contentFingerprint(window->session().content()));
    QVERIFY(read.sheet->result.hintUsed);
    QCOMPARE(read.sheet->result.rows.size(), 4);
    for (int item = 0; item < 4; ++item) {
      QCOMPARE(read.sheet->result.rows.at(item).pairedMeaning, result.rows.at(item).pairedMeaning);
      QCOMPARE(read.sheet->result.rows.at(item).right, result.rows.at(item).right);
    }

    // The status bar and the result window say where the file went.
    window->showResult();
    const QString where = u"Запазено: "_s + QDir::toNativeSeparators(answers.savePath);
    QCOMPARE(window->statusBar()->currentMessage(), where);
    QCOMPARE(control<QLabel>(*window->resultWindow(), u"resultWritten"_s).text(), where);

    // The name is asked again, filled in, so that a typo can be mended.
    answers.savePath = folder->filePath(u"втори.pdf"_s);
    trigger(u"saveResultAction"_s);
    QCOMPARE(answers.asked.count(u"learner"_s), 1);
    QCOMPARE(answers.learnerBefore->shown(), u"Иван Петров, 7 б"_s);
    QCOMPARE(written().size(), 2);
  }

  // A name typed without ".pdf" gets it, and a file of that name, which
  // the dialog did not ask about, is kept.
  void typedNameGetsItsEnding() {
    start(contentWith(4, 1));
    clickPairsAndGrade(*window, kMixedPairs);
    QFile kept(folder->filePath(u"r.pdf"_s));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    answers.savePath = folder->filePath(u"r"_s);
    trigger(u"saveResultAction"_s);
    QCOMPARE(written(), (QStringList{u"r (2).pdf"_s, u"r.pdf"_s}));
    QCOMPARE(kept.size(), 4);
  }

  // The printer takes the same content on the paper the learner chose in
  // the print dialog; the file is A4.
  void printedPagesAreTheSaved() {
    start(contentWith(4, 1));
    clickPairsAndGrade(*window, kMixedPairs);
    answers.savePath = folder->filePath(u"запазен.pdf"_s);
    answers.printFile = folder->filePath(u"отпечатан.pdf"_s);
    answers.printPage = QPageSize(QPageSize::Letter);
    trigger(u"saveResultAction"_s);
    trigger(u"printResultAction"_s);
    const QString printed = pdfText(answers.printFile);
    for (const QString &expected : {u"Верни: 0 от 4 (0 %)"_s, u"Иван Петров, 7 б"_s, phraseOf(0), phraseOf(3)})
      QVERIFY2(printed.contains(expected) && pdfText(answers.savePath).contains(expected), qPrintable(expected));
    QVERIFY(pdfInfo(answers.printFile, u"Title"_s).contains(u"Иван Петров"_s));
    QVERIFY(pdfInfo(answers.printFile, u"Page size"_s).contains(u"letter"_s));
    QVERIFY(pdfInfo(answers.savePath, u"Page size"_s).contains(u"A4"_s));
  }

  // Every item of the largest quiz reaches the pages.
  void largeQuizRunsOverPages() {
    start(contentWith(200));
    QStringList pairs;
    for (int item = 0; item < 200; ++item) pairs << u"%1:%1"_s.arg(item);
    recordPairs(window->session(), pairs.join(u' '));
    clickButton(*window, Button::Record);
    clickButton(*window, Button::Grade);
    answers.savePath = folder->filePath(u"голям.pdf"_s);
    trigger(u"saveResultAction"_s);
    const int pages = pdfInfo(answers.savePath, u"Pages"_s).toInt();
    QVERIFY(pages > 1);
    // Every page past the first has the headings, the learner, the quiz
    // and its number.
    for (int page = 2; page <= pages; ++page) {
      const QString text = poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                                   QString::number(page), answers.savePath, u"-"_s}).simplified();
      for (const QString &expected : {u"Избрано значение"_s, u"Вярно значение"_s, u"Иван Петров, 7 б"_s,
                                      u"стр. %1 от %2"_s.arg(page).arg(pages)})
        QVERIFY2(text.contains(expected), qPrintable(u"page %1: %2"_s.arg(page).arg(expected)));
    }
    const QString text = pdfText(answers.savePath);
    QCOMPARE(text.count(u"ДА"_s), 200);
    for (int item = 0; item < 200; ++item)
      QVERIFY2(text.contains(phraseOf(item) + u' '), qPrintable(phraseOf(item)));
  }

  // Rows fit their text as the window first shows, before any resize.
  void resultRowsFitFromTheStart_data() {
    QTest::addColumn<int>("items");
    QTest::newRow("25") << 25;
    QTest::newRow("200") << 200;
  }
  void resultRowsFitFromTheStart() {
    QFETCH(int, items);
    Content content = contentWith(items);
    content.items[1].meaning = u"значение, което е толкова дълго, че заема няколко реда в клетката си. "_s.repeated(3);
    start(content);
    QStringList pairs;
    for (int item = 0; item < items; ++item) pairs << u"%1:%2"_s.arg(item).arg((item + 1) % items);
    recordPairs(window->session(), pairs.join(u' '));
    clickButton(*window, Button::Record);
    clickButton(*window, Button::Grade);
    window->showResult();
    QVERIFY(QTest::qWaitForWindowExposed(window->resultWindow()));
    QTableWidget &table = control<QTableWidget>(*window->resultWindow(), u"resultTable"_s);
    QList<int> shown;
    for (int row = 0; row < table.rowCount(); ++row) shown << table.rowHeight(row);
    table.resizeRowsToContents();
    for (int row = 0; row < table.rowCount(); ++row) QCOMPARE(shown.at(row), table.rowHeight(row));
  }

  // The proposed name keeps within 255 bytes by cutting the title, a whole
  // character at a time.
  void longTitleIsCutInTheFileName() {
    Content content = contentWith(4, 1);
    content.title = QString(116, u'я') + u"😀"_s;
    AnswerSheet sheet{{QString(40, u'Ж'), u"7 б"_s}, {}, {}, {}, {}};
    sheet.result.title = content.title;
    sheet.result.gradedAt = QDateTime::currentDateTime();
    const QString name = ResultDocument(sheet).fileName();
    QVERIFY2(name.toUtf8().size() <= 255 - 6, qPrintable(name));
    QVERIFY(name.startsWith(u"яя"_s));
    QVERIFY(name.endsWith(u" – "_s + QString(40, u'Ж') + u", 7 б – "_s +
                          QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u".pdf"_s));
    QVERIFY(!name.contains(QChar::ReplacementCharacter));
  }

  // A learner who cancels any question gets no file; a file that cannot be
  // written is reported and left out.
  void cancelledOrFailedSavesWriteNothing_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("printFile");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("no name") << false << u"r.pdf"_s << u"p.pdf"_s
                             << QStringList{u"learner"_s, u"learner"_s};
    QTest::newRow("no path, no printer")
        << true << QString() << QString()
        << QStringList{u"learner"_s, u"save path"_s, u"learner"_s, u"printer"_s};
    QTest::newRow("a folder that is not there")
        << true << u"липсва/r.pdf"_s << QString()
        << QStringList{u"learner"_s, u"save path"_s, u"save elsewhere"_s, u"learner"_s, u"printer"_s};
  }
  void cancelledOrFailedSavesWriteNothing() {
    QFETCH(bool, named);
    QFETCH(QString, path);
    QFETCH(QString, printFile);
    QFETCH(QStringList, asked);
    start(contentWith(4, 1));
    clickPairsAndGrade(*window, kMixedPairs);
    if (!named) answers.learner.reset();
    answers.savePath = path.isEmpty() ? path : folder->filePath(path);
    answers.printFile = printFile.isEmpty() ? printFile : folder->filePath(printFile);
    trigger(u"saveResultAction"_s);
    trigger(u"printResultAction"_s);
    QCOMPARE(answers.asked, asked);
    QCOMPARE(written(), QStringList());
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }

  // The name dialog by keys: "Напред" waits for a name that is more than
  // blanks; Enter takes it, trimmed, with the class.
  void nameDialogWaitsForAName() {
    LearnerNameDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit &name = control<QLineEdit>(dialog, u"learnerName"_s);
    QCOMPARE(QApplication::focusWidget(), &name);
    type(&name, u"   "_s);
    QTest::keyClick(&name, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    type(&name, u"Мария Иванова "_s);
    QTest::keyClick(&name, Qt::Key_Tab);
    type(QApplication::focusWidget(), u"5 а"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.learnerName().shown(), u"Мария Иванова, 5 а"_s);
    QVERIFY(!control<QLineEdit>(dialog, u"learnerClass"_s).accessibleName().isEmpty());
  }

  // With a class list, typing narrows the list; Enter takes a name on it
  // (typed whole, the one left, or picked with the arrows) with its № and
  // ИД, and refuses any other, the dialog saying why.
  void nameDialogPicksFromTheClassList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("outcome");  // "№ name ИД", or the line shown
    QTest::newRow("the one name left") << u"бор"_s << 0 << u"2 Борис Иванов b2"_s;
    QTest::newRow("a name typed whole, in other capitals") << u"ана  ПЕТРОВА"_s << 0 << u"1 Ана Петрова a1"_s;
    QTest::newRow("picked with the arrows") << u"на"_s << 2 << u"3 Яна Колева y3"_s;
    QTest::newRow("two names left") << u"на"_s << 0 << u"Изберете своето име от списъка: със стрелка надолу и Enter."_s;
    QTest::newRow("a name not on the list")
        << u"Ърдан Ъгъл"_s << 0 << u"Името „Ърдан Ъгъл“ не е в списъка на класа: изберете своето име от списъка."_s;
  }
  void nameDialogPicksFromTheClassList() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QString, outcome);
    ClassList list{u"7б.csv"_s, 2, {{1, u"Ана Петрова"_s, u"a1"_s}, {2, u"Борис Иванов"_s, u"b2"_s}, {3, u"Яна Колева"_s, u"y3"_s}}};
    LearnerNameDialog dialog(nullptr, list);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!control<QListWidget>(dialog, u"classListNames"_s).accessibleName().isEmpty());
    type(&control<QLineEdit>(dialog, u"learnerName"_s), typed);
    for (int i = 0; i < downs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (dialog.result() == QDialog::Accepted) {
      const LearnerName learner = dialog.learnerName();
      QCOMPARE(u"%1 %2 %3"_s.arg(learner.number).arg(learner.name, learner.id), outcome);
    } else {
      QVERIFY(dialog.isVisible());
      QCOMPARE(control<QLabel>(dialog, u"learnerNameProblem"_s).text(), outcome);
    }
  }

  // A name clicked with the mouse stays picked when the focus leaves the
  // list: "Напред" is on, and a click on it takes that name; a name
  // typed in an earlier quiz is no way round the list.
  void nameDialogTakesANameClicked() {
    ClassList list{u"7б.csv"_s, 2, {{1, u"Ана Петрова"_s, u"a1"_s}, {2, u"Борис Иванов"_s, u"b2"_s}}};
    LearnerNameDialog dialog(nullptr, list);
    dialog.setLearnerName({u"Някой Друг"_s, {}});
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto &names = control<QListWidget>(dialog, u"classListNames"_s);
    QCOMPARE(names.count(), 0);  // the earlier name is on no list
    control<QLineEdit>(dialog, u"learnerName"_s).clear();
    QCOMPARE(names.count(), 0);  // cleared by the program, not typed: the list waits for typing
    type(&control<QLineEdit>(dialog, u"learnerName"_s), u"р"_s);
    QCOMPARE(names.count(), 2);
    QTest::mouseClick(names.viewport(), Qt::LeftButton, {}, names.visualItemRect(names.item(1)).center());
    QPushButton *next = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
      if (button->text() == u"Напред"_s) next = button;
    QVERIFY(next && next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.learnerName().id, u"b2"_s);
  }

  // "Запази…" and "Печат…" in the result window are the menu's commands.
  void resultWindowSavesAndPrints() {
    start(contentWith(4, 1));
    clickPairsAndGrade(*window, kMixedPairs);
    answers.savePath = folder->filePath(u"r.pdf"_s);
    answers.printFile = folder->filePath(u"p.pdf"_s);
    window->showResult();
    QTest::mouseClick(&control<QPushButton>(*window->resultWindow(), u"saveResultButton"_s), Qt::LeftButton);
    QTest::mouseClick(&control<QPushButton>(*window->resultWindow(), u"printResultButton"_s), Qt::LeftButton);
    QCOMPARE(written(), (QStringList{u"p.pdf"_s, u"r.pdf"_s}));
  }
};

QTEST_MAIN(TestResult)
#include "tst_result.moc"
