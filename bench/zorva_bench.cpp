// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <qpdf/Buffer.hh>
#include <unistd.h>
#include <qpdf/QPDF.hh>

#include <QTcpSocket>

#include "app/check_command.h"
#include "core/handin/outbox_courier.h"
#include "fixtures/web_dav_server.h"
#include "core/session/learner_order.h"
#include "core/session/matching_session.h"
#include "core/readers/read_quiz_file.h"
#include "core/storage/atomic_file_writer.h"
#include "core/export/class_report.h"
#include "core/classwork/class_results.h"
#include "core/classwork/class_summary.h"
#include "core/export/class_table.h"
#include "core/session/quiz_result.h"
#include "core/model/embedded_content.h"
#include "fixtures/document_parts.h"
#include "fixtures/spreadsheet_parts.h"
#include "hostile_inputs.h"
#include "ratio_reporter.h"
#include "ui/quiz/quiz_window.h"
#include "core/export/result_document.h"
#include "whole_quiz.h"

using namespace Qt::Literals::StringLiterals;

// Each figure of the program is measured beside a floor set in the same run
// and printed as a ratio to it.
namespace {

// A quiz of 200 items, each with a small picture, in a folder of its own:
// the largest quiz a teacher may write, as a tab table (large.zorva), as
// spreadsheets of Calc (large.ods) and Excel (large.xlsx), and as documents
// of Word (large.docx) and Writer (large.odt), the title a heading above
// the table.
class LargeQuiz {
 public:
  LargeQuiz() {
    QList<QStringList> rows{{u"Заглавие"_s, u"Голям тест"_s}};
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int item = 1; item <= 200; ++item) {
      picture.fill(QColor::fromHsv(item, 200, 200));
      const QString name = QStringLiteral("p%1.png").arg(item);
      picture.save(m_folder.filePath(name));
      rows.append({u"израз номер %1"_s.arg(item), u"значение номер %1"_s.arg(item), u"обяснение %1"_s.arg(item),
                   name});
    }
    QFile table(path());
    table.open(QIODevice::WriteOnly);
    for (const QStringList &row : rows)
      table.write(row.join(u'\t').toUtf8() + '\n');
    SpreadsheetParts::writeZip(path("large.ods"), SpreadsheetParts::odsOf(rows));
    SpreadsheetParts::writeZip(path("large.xlsx"), SpreadsheetParts::xlsxOf(rows));
    SpreadsheetParts::writeZip(path("large.docx"), DocumentParts::docxOf(rows));
    SpreadsheetParts::writeZip(path("large.odt"), DocumentParts::odtOf(rows));
    // The same quiz as an exam, with all six of the teacher's settings.
    QFile exam(path("exam.zorva"));
    exam.open(QIODevice::WriteOnly);
    exam.write("Подредба\tразбъркана\nОбратна връзка\tоценка\nПодсказка\tне\nОпити\t1\nВреме\t40\n"
               "Оценки\t50 63 75 88\n");
    for (const QStringList &row : rows)
      exam.write(row.join(u'\t').toUtf8() + '\n');
  }
  QString path(const char *name = "large.zorva") const { return m_folder.filePath(QString::fromLatin1(name)); }
  // The table and its pictures.
  QStringList files() const {
    return QDir(m_folder.path()).entryList({u"*.zorva"_s, u"*.png"_s}, QDir::Files);
  }
  QString folder() const { return m_folder.path(); }

 private:
  QTemporaryDir m_folder;
};

const LargeQuiz &largeQuiz() {
  static const LargeQuiz quiz;
  return quiz;
}

// The hostile inputs and their plain floors, in a folder of their own.
const HostileInputs &hostileInputs() {
  static const QTemporaryDir folder;
  static const HostileInputs inputs(folder.path());
  return inputs;
}

void checkFile(benchmark::State &state, const QString &path) {
  for (auto _ : state) {
    QString report;
    QTextStream out(&report);
    benchmark::DoNotOptimize(checkFiles({path}, out));
  }
}

// The check of each hostile input, and of the plain table as its floor.
void CheckPlainTable(benchmark::State &state) { checkFile(state, hostileInputs().path(u"plain.zorva"_s)); }
void CheckHostile(benchmark::State &state) {
  checkFile(state, hostileInputs().path(HostileInputs::hostileNames().at(state.range(0))));
  state.SetLabel(HostileInputs::hostileNames().at(state.range(0)).toStdString());
}
void CheckPlainSheet(benchmark::State &state) { checkFile(state, hostileInputs().path(u"plain.ods"_s)); }
void CheckHostileSheet(benchmark::State &state) {
  checkFile(state, hostileInputs().path(HostileInputs::hostileSheetNames().at(state.range(0))));
  state.SetLabel(HostileInputs::hostileSheetNames().at(state.range(0)).toStdString());
}
// Each hostile document beside the plain document of its program.
const QStringList kPlainDocuments = {u"plain.docx"_s, u"plain.odt"_s};
int plainDocumentOf(const QString &name) { return name.endsWith(u".odt"_s) ? 1 : 0; }
void CheckPlainDocument(benchmark::State &state) {
  checkFile(state, hostileInputs().path(kPlainDocuments.at(state.range(0))));
}
void CheckHostileDocument(benchmark::State &state) {
  checkFile(state, hostileInputs().path(HostileInputs::hostileDocumentNames().at(state.range(0))));
  state.SetLabel(HostileInputs::hostileDocumentNames().at(state.range(0)).toStdString());
}

// A whole process, from nothing to its window shown and painted once.
void runProcess(benchmark::State &state, const QStringList &arguments) {
  for (auto _ : state) {
    QProcess process;
    process.start(QStringLiteral(ZORVA_PROCESS_RUN), arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
      state.SkipWithError("the process failed");
  }
}

// The milliseconds a process prints as "dialog-ms:", the time it measured
// from "Напред" (or the call) to the save dialog shown.
void dialogTime(benchmark::State &state, const QString &mode) {
  for (auto _ : state) {
    QProcess process;
    process.start(QStringLiteral(ZORVA_PROCESS_RUN), {mode});
    const bool finished = process.waitForFinished() && process.exitCode() == 0;
    const QByteArray printed = process.readAllStandardOutput();
    const qsizetype at = printed.indexOf("dialog-ms: ");
    bool read = false;
    const double ms = at < 0 ? 0 : printed.mid(at + 11, printed.indexOf('\n', at) - at - 11).toDouble(&read);
    if (!finished || !read || ms <= 0) {
      state.SkipWithError("the process did not show the dialog");
      break;
    }
    state.SetIterationTime(ms / 1000);
  }
}
void SaveDialogAfterName(benchmark::State &state) { dialogTime(state, QStringLiteral("save-dialog")); }
void SaveDialogFloor(benchmark::State &state) { dialogTime(state, QStringLiteral("save-dialog-floor")); }

void StartUp(benchmark::State &state) { runProcess(state, {QStringLiteral("start")}); }
void Floor(benchmark::State &state) { runProcess(state, {QStringLiteral("floor")}); }
void StartUpLargeFile(benchmark::State &state) {
  runProcess(state, {QStringLiteral("file"), largeQuiz().path()});
}
void StartUpLargeExam(benchmark::State &state) {
  runProcess(state, {QStringLiteral("file"), largeQuiz().path("exam.zorva")});
}
void StartUpLargeOds(benchmark::State &state) {
  runProcess(state, {QStringLiteral("file"), largeQuiz().path("large.ods")});
}
void StartUpLargeXlsx(benchmark::State &state) {
  runProcess(state, {QStringLiteral("file"), largeQuiz().path("large.xlsx")});
}
void StartUpLargeDocx(benchmark::State &state) {
  runProcess(state, {QStringLiteral("file"), largeQuiz().path("large.docx")});
}
void StartUpLargeOdt(benchmark::State &state) {
  runProcess(state, {QStringLiteral("file"), largeQuiz().path("large.odt")});
}

// Per learner action: the whole quiz on the session, its time divided by
// its actions when printed.
void wholeQuiz(benchmark::State &state, const Content &content) {
  int actions = 0;
  for (auto _ : state) {
    MatchingSession session(content);
    actions = takeWholeQuiz(session);
  }
  state.counters["actions"] = actions;
}

void WholeQuizEmbedded(benchmark::State &state) { wholeQuiz(state, embeddedContent()); }
void WholeQuizLarge(benchmark::State &state) {
  const QuizFile file = readQuizFile(largeQuiz().path());
  wholeQuiz(state, file.quizzes.value(0));
}

void CheckLargeFile(benchmark::State &state) { checkFile(state, largeQuiz().path()); }
void CheckLargeOds(benchmark::State &state) { checkFile(state, largeQuiz().path("large.ods")); }
void CheckLargeXlsx(benchmark::State &state) { checkFile(state, largeQuiz().path("large.xlsx")); }
void CheckLargeDocx(benchmark::State &state) { checkFile(state, largeQuiz().path("large.docx")); }
void CheckLargeOdt(benchmark::State &state) { checkFile(state, largeQuiz().path("large.odt")); }

// A learner's own order of the 200-item quiz: the seed from the name and
// the quiz, and the session built in that order, beside the same session
// in alphabetical order.
const Content &largeExam() {
  static const Content exam = readQuizFile(largeQuiz().path("exam.zorva")).quizzes.value(0);
  return exam;
}
void LearnerOrderLarge(benchmark::State &state) {
  const LearnerName learner{u"Мария Иванова"_s, u"7 б"_s};
  for (auto _ : state) {
    const MatchingSession session(largeExam(), LearnerOrder::seedFor(largeExam(), learner));
    benchmark::DoNotOptimize(session.phrases().count());
  }
}
void AlphabeticalLarge(benchmark::State &state) {
  Content alphabetical = largeExam();
  alphabetical.settings = {};
  for (auto _ : state) {
    const MatchingSession session(alphabetical);
    benchmark::DoNotOptimize(session.phrases().count());
  }
}

// The floor of the check: the bytes of the same files, read.
void ReadLargeFileBytes(benchmark::State &state) {
  const QDir folder(largeQuiz().folder());
  for (auto _ : state)
    for (const QString &name : largeQuiz().files()) {
      QFile file(folder.filePath(name));
      file.open(QIODevice::ReadOnly);
      benchmark::DoNotOptimize(file.readAll().size());
    }
}

// The 200-item quiz taken whole and graded.
const MatchingSession &gradedLargeQuiz() {
  static MatchingSession session(readQuizFile(largeQuiz().path()).quizzes.value(0));
  if (!session.isGraded()) takeWholeQuiz(session);
  return session;
}

const LearnerName kLearner{QStringLiteral("Иван Петров"), QStringLiteral("7 б")};

// Saving the result: the result made from the session, its pages laid out
// and written as a PDF file.
void SaveResultLarge(benchmark::State &state) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("result.pdf"));
  gradedLargeQuiz();
  for (auto _ : state) {
    const ResultDocument document(AnswerSheet::of(gradedLargeQuiz(), kLearner));
    if (!AtomicFileWriter::replace(path, document.pdf()).ok()) state.SkipWithError("the PDF was not written");
  }
}

// A class of 40 learners' results of the 200-item quiz, in a folder.
class ClassFolder {
 public:
  ClassFolder() {
    for (int learner = 1; learner <= 40; ++learner) {
      const ResultDocument document(AnswerSheet::of(gradedLargeQuiz(), {u"Ученик %1"_s.arg(learner), u"7 б"_s}));
      AtomicFileWriter::writeNew(m_folder.path(), document.fileName(), document.pdf());
    }
  }
  QString path() const { return m_folder.path(); }

 private:
  QTemporaryDir m_folder;
};

const ClassFolder &classFolder() {
  static const ClassFolder folder;
  return folder;
}

// Collecting the class's results: every file read, its answer sheet taken
// out and checked, the table built.
void CollectResults(benchmark::State &state) {
  classFolder();
  for (auto _ : state) benchmark::DoNotOptimize(ClassResults::collect(classFolder().path()).rows.size());
}

// The floor: the same PDFs loaded with the PDF library and their metadata
// streams read, with no logic.
void ReadResultMetadataFloor(benchmark::State &state) {
  const QDir folder(classFolder().path());
  for (auto _ : state)
    for (const QString &name : folder.entryList(QDir::Files)) {
      QPDF document;
      document.processFile(QFile::encodeName(folder.filePath(name)).constData());
      benchmark::DoNotOptimize(document.getRoot().getKey("/Metadata").getStreamData()->getSize());
    }
}

// The same with what the window shows above and beside the table: the
// summary, the marks and the item analysis.
void CollectResultsWithAnalysis(benchmark::State &state) {
  classFolder();
  for (auto _ : state) {
    const ClassResults results = ClassResults::collect(classFolder().path());
    const ClassTable table(results);
    benchmark::DoNotOptimize(ClassSummary::of(results).averagePercent + table.analysis.rows.size());
  }
}

const ClassResults &collectedClass() {
  static const ClassResults results = ClassResults::collect(classFolder().path());
  return results;
}

// The class's report for paper, 40 learners of 200 items, as a PDF.
void ClassReportLarge(benchmark::State &state) {
  const ClassReport report(collectedClass(), ClassTable(collectedClass()));
  for (auto _ : state) benchmark::DoNotOptimize(report.pdf().size());
}

// The floor: the report's texts (the table's cells and the analysis's)
// drawn by QPdfWriter in the same font, each at a place fixed in advance,
// landscape A4, a new page when one is full; no measuring, colour or rule.
void ClassReportFloor(benchmark::State &state) {
  const ClassTable table(collectedClass());
  QStringList texts = table.headings;
  for (const CellTable &part : {CellTable{table.headings, table.rows}, table.analysis})
    for (const QList<ClassCell> &row : part.rows)
      for (const ClassCell &cell : row) texts << cell.shown();
  for (auto _ : state) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
      QPdfWriter writer(&bytes);
      writer.setResolution(600);
      writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12)));
      QPainter painter(&writer);
      painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
      const int line = painter.fontMetrics().height();
      const int column = writer.width() / 30;
      int place = 0;
      const int perPage = 30 * (writer.height() / line - 1);
      for (const QString &text : std::as_const(texts)) {
        if (place == perPage) {
          writer.newPage();
          place = 0;
        }
        painter.drawText(QPoint(place % 30 * column, (place / 30 + 1) * line), text);
        ++place;
      }
    }
    benchmark::DoNotOptimize(bytes.data().size());
  }
}

// One Apache httpd with mod_dav on 127.0.0.1 for the hand-in figures,
// and the 200-item result's PDF they send.
WebDavServer &handInServer() {
  static WebDavServer server;
  static const bool started = server.start();
  if (!started) qFatal("the WebDAV server did not start");
  return server;
}

const QByteArray &largeResultPdf() {
  static const QByteArray pdf = ResultDocument(AnswerSheet::of(gradedLargeQuiz(), kLearner)).pdf();
  return pdf;
}

// Handing the 200-item result in to a WebDAV folder over loopback, as the
// window does: into the outbox, written whole to the disk, the PUT and
// its answer, and out of the outbox.
void HandInOverLoopback(benchmark::State &state) {
  WebDavServer &server = handInServer();
  const QByteArray &pdf = largeResultPdf();
  const QTemporaryDir outbox;
  OutboxCourier courier(nullptr, outbox.filePath(QStringLiteral("outbox")));
  bool done = false;
  bool failed = false;
  QObject::connect(&courier, &OutboxCourier::delivered, [&] { done = true; });
  QObject::connect(&courier, &OutboxCourier::notDelivered, [&] { done = failed = true; });
  // Names new to the server in every repetition.
  static int sent = 0;
  for (auto _ : state) {
    done = false;
    QString why;
    courier.handIn(server.address(QStringLiteral("dav")), QStringLiteral("hand-in %1.pdf").arg(sent++), pdf, why);
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (failed) state.SkipWithError("the result was not handed in");
  }
}

// Written as a hand-in writes into its outbox, with no other logic: to a
// temporary file beside it, flushed to the disk and only then renamed.
void writeDurably(const QString &path, const QByteArray &bytes) {
  const QString temporary = path + QStringLiteral(".tmp");
  QFile file(temporary);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  file.flush();
  ::fsync(file.handle());
  file.close();
  ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData());
}

// The floor: what a hand-in cannot do without. The result and a record
// of its size written durably, as the outbox keeps them; the same bytes
// PUT to the same folder over a bare socket, the body sent with its head,
// and the answer's status line read; both files removed.
void HandInFloor(benchmark::State &state) {
  WebDavServer &server = handInServer();
  const QByteArray &pdf = largeResultPdf();
  const QUrl folder(server.address(QStringLiteral("dav")));
  const QTemporaryDir outbox;
  const QByteArray record = QByteArray(300, 'r');
  static int sent = 0;
  for (auto _ : state) {
    const QString pdfPath = outbox.filePath(QStringLiteral("floor.pdf"));
    const QString recordPath = outbox.filePath(QStringLiteral("floor.json"));
    writeDurably(pdfPath, pdf);
    writeDurably(recordPath, record);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(folder.port()));
    if (!socket.waitForConnected()) state.SkipWithError("no connection");
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.write("PUT " + folder.path().toUtf8() + "floor" + QByteArray::number(sent++) +
                 ".pdf HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(pdf.size()) + "\r\n\r\n" + pdf);
    QByteArray answer;
    while (!answer.contains("\r\n") && socket.waitForReadyRead()) answer += socket.readAll();
    if (!answer.startsWith("HTTP/1.1 201")) state.SkipWithError("the PUT failed");
    QFile::remove(pdfPath);
    QFile::remove(recordPath);
  }
}

void StartUpClassWindow(benchmark::State &state) {
  runProcess(state, {QStringLiteral("class"), classFolder().path()});
}
void StartUpClassTable(benchmark::State &state) {
  runProcess(state, {QStringLiteral("class-table"), classFolder().path()});
}

// The floor: a PDF of the same texts, in the same font on the same pages,
// each put at a place fixed in advance, one row a line, with no wrapping,
// colour or rule; the column headings atop and a foot line below every
// page, as the result has them; the file written as a hand-in is, with no
// other logic: to a temporary file beside it, flushed to the disk and only
// then renamed to its name, so the figure counts the durable write on both
// sides.
void WritePdfFloor(benchmark::State &state) {
  const QuizResult result = QuizResult::of(gradedLargeQuiz());
  const QStringList headings{QStringLiteral("Израз"), QStringLiteral("Избрано значение"), QStringLiteral("Оценка"),
                             QStringLiteral("Вярно значение")};
  QStringList texts{result.title, kLearner.shown(), result.dateLine(), result.gradeLine()};
  texts << headings;
  for (const ResultRow &row : result.rows)
    texts << row.phrase << row.pairedMeaning << (row.right ? QStringLiteral("ДА") : QStringLiteral("НЕ"))
          << row.rightMeaning;
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("floor.pdf"));
  for (auto _ : state) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
      QPdfWriter writer(&bytes);
      writer.setResolution(300);
      writer.setPageSize(QPageSize(QPageSize::A4));
      writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
      QPainter painter(&writer);
      painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
      const int line = painter.fontMetrics().height();
      const int column = writer.width() / 4;
      int top = line;
      int page = 1;
      for (qsizetype i = 0; i < texts.size(); ++i) {
        painter.drawText(int(i % 4) * column, top, texts.at(i));
        if (i % 4 == 3 && (top += line) > writer.height() - 2 * line) {
          painter.drawText(0, writer.height(), kLearner.shown() + QStringLiteral(" – ") + result.title);
          painter.drawText(writer.width() - column, writer.height(), QStringLiteral("стр. %1 от 13").arg(page++));
          writer.newPage();
          top = line;
          for (int c = 0; c < 4; ++c) painter.drawText(c * column, top, headings.at(c));
          top += line;
        }
      }
    }
    writeDurably(path, bytes.data());
  }
}

}  // namespace

BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StartUpLargeFile)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StartUpLargeExam)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(LearnerOrderLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(AlphabeticalLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartUpLargeOds)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StartUpLargeXlsx)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StartUpLargeDocx)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StartUpLargeOdt)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(WholeQuizEmbedded)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeQuizLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckLargeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckLargeOds)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckLargeXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckLargeDocx)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckLargeOdt)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLargeFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckPlainTable)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckHostile)->Unit(benchmark::kMillisecond)->DenseRange(0, 6);
BENCHMARK(CheckPlainSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckHostileSheet)->Unit(benchmark::kMillisecond)->DenseRange(0, 8);
BENCHMARK(CheckPlainDocument)->Unit(benchmark::kMillisecond)->DenseRange(0, 1);
BENCHMARK(CheckHostileDocument)->Unit(benchmark::kMillisecond)->DenseRange(0, 4);
BENCHMARK(SaveResultLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(WritePdfFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDialogAfterName)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(SaveDialogFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(CollectResults)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadResultMetadataFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectResultsWithAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassReportLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassReportFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(HandInOverLoopback)->Unit(benchmark::kMillisecond);
BENCHMARK(HandInFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpClassWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StartUpClassTable)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  std::vector<char *> arguments(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=9";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  arguments.push_back(repetitions.data());
  arguments.push_back(aggregates.data());
  int count = int(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  MatchingSession embedded(embeddedContent());
  const double embeddedActions = takeWholeQuiz(embedded);
  MatchingSession large(readQuizFile(largeQuiz().path()).quizzes.value(0));
  const double largeActions = takeWholeQuiz(large);
  std::printf("\nFigures against their floors (median of 9 runs, +- standard deviation):\n");
  reporter.printRatio("StartUp", "Floor", 1.1);
  reporter.printRatio("StartUpLargeFile", "StartUp", 1.3);
  reporter.printRatio("StartUpLargeExam", "StartUpLargeFile", 1.05);
  reporter.printRatio("LearnerOrderLarge", "AlphabeticalLarge");
  reporter.printGoal("LearnerOrderLarge", 1000);
  reporter.printRatio("StartUpLargeOds", "StartUp", 1.3);
  reporter.printRatio("StartUpLargeXlsx", "StartUp", 1.3);
  reporter.printRatio("StartUpLargeDocx", "StartUp", 1.3);
  reporter.printRatio("StartUpLargeOdt", "StartUp", 1.3);
  std::printf("per learner action: %.0f actions (embedded), %.0f (200 items)\n", embeddedActions,
              largeActions);
  reporter.printRatio("WholeQuizLarge", "WholeQuizEmbedded", 3.0,
                      largeActions / embeddedActions);
  reporter.printRatio("CheckLargeFile", "ReadLargeFileBytes", 3.0);
  reporter.printRatio("CheckLargeOds", "CheckLargeFile", 3.0);
  reporter.printRatio("CheckLargeXlsx", "CheckLargeFile", 3.0);
  reporter.printRatio("CheckLargeDocx", "CheckLargeFile", 3.0);
  reporter.printRatio("CheckLargeOdt", "CheckLargeFile", 3.0);
  for (int i = 0; i < HostileInputs::hostileNames().size(); ++i)
    reporter.printRatio("CheckHostile/" + std::to_string(i), "CheckPlainTable", 2.0);
  for (int i = 0; i < HostileInputs::hostileSheetNames().size(); ++i)
    reporter.printRatio("CheckHostileSheet/" + std::to_string(i), "CheckPlainSheet", 2.0);
  for (int i = 0; i < HostileInputs::hostileDocumentNames().size(); ++i)
    reporter.printRatio("CheckHostileDocument/" + std::to_string(i),
                        "CheckPlainDocument/" + std::to_string(plainDocumentOf(HostileInputs::hostileDocumentNames().at(i))),
                        2.0);
  reporter.printRatio("SaveResultLarge", "WritePdfFloor", 1.2);
  reporter.printRatio("SaveDialogAfterName", "SaveDialogFloor", 1.5);
  reporter.printRatio("CollectResults", "ReadResultMetadataFloor", 2.0);
  reporter.printRatio("CollectResultsWithAnalysis", "ReadResultMetadataFloor", 2.0);
  reporter.printRatio("ClassReportLarge", "ClassReportFloor", 1.5);
  reporter.printRatio("HandInOverLoopback", "HandInFloor", 1.3);
  reporter.printRatio("StartUpClassWindow", "StartUp", 1.3);
  reporter.printRatio("StartUpClassTable", "StartUp");
  benchmark::Shutdown();
  return 0;
}
