// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/classwindow/class_results_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "core/classwork/class_summary.h"
#include "core/classwork/quiz_statistics.h"
#include "core/classwork/web_dav_folder_copy.h"
#include "core/export/class_report.h"
#include "core/export/class_table.h"
#include "core/handin/hand_in_check.h"
#include "core/model/hand_in_address.h"
#include "core/readers/problem_lines.h"
#include "core/readers/read_quiz_file.h"
#include "core/storage/documents_folder.h"
#include "core/workbook/class_table_file.h"
#include "ui/classwindow/class_table_sort_model.h"
#include "ui/classwindow/distribution_chart.h"
#include "ui/classwindow/frozen_columns_view.h"
#include "ui/dialogs/quiz_dialogs.h"
#include "widgets/announcer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds one read-only item for a cell. Its background is the cell's own fill when that fill is
// valid. kValueRole gives the sort model the shown text for text cells and the stored value for
// the rest. kShareRowRole marks the items of the last row.
QStandardItem *itemOf(const ClassCell &cell, bool shareRow) {
  auto *item = new QStandardItem(cell.shown());
  item->setEditable(false);
  item->setData(cell.kind == ClassCell::Kind::Text ? QVariant(cell.shown()) : cell.value,
                ClassTableSortModel::kValueRole);
  item->setData(shareRow, ClassTableSortModel::kShareRowRole);
  if (cell.fill().isValid()) item->setBackground(cell.fill());
  // Centred are non-text cells and any text of at most two characters, such as ДА, НЕ or —.
  if (cell.kind != ClassCell::Kind::Text || cell.shown().size() <= 2) item->setTextAlignment(Qt::AlignCenter);
  // The share row is set in bold.
  if (shareRow) {
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
  }
  return item;
}

// A read-only table of `table`'s text, its rows announced by their
// first cell.
void fill(QTableWidget *widget, const QStringList &headings, const QList<QStringList> &rows) {
  // clear() drops the previous items and headers; the counts are then set again from the new data,
  // so nothing is left from a larger earlier table.
  widget->clear();
  widget->setColumnCount(int(headings.size()));
  widget->setHorizontalHeaderLabels(headings);
  widget->setRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows.at(r).size(); ++c) widget->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
}

// Turns rows of cells into rows of the text they show, in the same order.
QList<QStringList> textOf(const QList<QList<ClassCell>> &rows) {
  QList<QStringList> text;
  for (const QList<ClassCell> &row : rows) {
    QStringList cells;
    for (const ClassCell &cell : row) cells << cell.shown();
    text << cells;
  }
  return text;
}

// Used for the analysis tab and for the set-apart list. Editing is off, Tab leaves the table
// instead of walking its cells, and the last column stretches to the width.
QTableWidget *readOnlyTable(const QString &name, const QString &accessibleName, QWidget *parent) {
  auto *table = new QTableWidget(parent);
  table->setObjectName(name);
  table->setAccessibleName(accessibleName);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

}  // namespace

// Lays out, top to bottom, the summary row with the chart, the tabs, the set-apart list, the
// buttons and the line about the last save, then reads the folder with no quiz.
ClassResultsWindow::ClassResultsWindow(QString folder, QuizDialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_folder(std::move(folder)), m_dialogs(dialogs) {
  setObjectName(u"classResultsWindow"_s);
  // Becomes the window's layout; the build methods below reach it through layout(), so it must
  // exist before they run.
  new QVBoxLayout(this);
  buildSummary();
  buildTabs();
  m_setApart = readOnlyTable(u"setApartTable"_s, u"Отделени файлове"_s, this);
  layout()->addWidget(m_setApart);
  buildButtons();
  m_saved = new QLabel(this);
  m_saved->setObjectName(u"savedLine"_s);
  m_saved->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_saved->setWordWrap(true);
  layout()->addWidget(m_saved);
  // showCollected and saveAs later find this Announcer with findChild, so it must be created
  // before any read can end.
  new Announcer(this);
  resize(1100, 760);
  collect({});
}

// stopReading only raises the flag and never waits, so closing the window does not block on a slow
// read.
ClassResultsWindow::~ClassResultsWindow() { stopReading(); }

// Three label lines stack on the left with a stretch below them; the distribution chart stands on
// their right. The line column takes all the spare width.
void ClassResultsWindow::buildSummary() {
  auto *top = new QHBoxLayout;
  auto *lines = new QVBoxLayout;
  m_summary = new QLabel(this);
  m_summary->setObjectName(u"classSummary"_s);
  m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_classSummary = new QLabel(this);
  m_classSummary->setObjectName(u"classAtAGlance"_s);
  m_classSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_classSummary->setWordWrap(true);
  QFont bold = m_classSummary->font();
  bold.setBold(true);
  m_classSummary->setFont(bold);
  // The test's figures, each with what it says.
  m_figures = new QLabel(this);
  m_figures->setObjectName(u"testFigures"_s);
  m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_figures->setWordWrap(true);
  lines->addWidget(m_summary);
  lines->addWidget(m_classSummary);
  lines->addWidget(m_figures);
  lines->addStretch();
  top->addLayout(lines, 1);
  m_chart = new DistributionChart(this);
  top->addWidget(m_chart);
  // The constructor installed a QVBoxLayout, so the cast holds; addLayout needs the box layout
  // type.
  static_cast<QVBoxLayout *>(layout())->addLayout(top);
}

// Two tabs over the same results: the sortable table with frozen columns, and the per-expression
// analysis as plain text.
void ClassResultsWindow::buildTabs() {
  auto *tabs = new QTabWidget(this);
  tabs->setObjectName(u"classTabs"_s);
  m_model = new QStandardItemModel(this);
  auto *sorted = new ClassTableSortModel(this);
  sorted->setSourceModel(m_model);
  m_table = new FrozenColumnsView(this);
  m_table->setObjectName(u"classTable"_s);
  m_table->setAccessibleName(u"Резултати на класа"_s);
  m_table->setModel(sorted);
  // m_model keeps the table's own order, with the share row last; sorting only reorders the proxy.
  m_table->setSortingEnabled(true);
  m_table->setTabKeyNavigation(false);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabs->addTab(m_table, u"&Таблица"_s);
  m_analysis = readOnlyTable(u"analysisTable"_s, u"По изрази"_s, this);
  // Long analysis text wraps, because showAnalysis caps each column at 320 pixels.
  m_analysis->setWordWrap(true);
  tabs->addTab(m_analysis, u"По &изрази"_s);
  static_cast<QVBoxLayout *>(layout())->addWidget(tabs, 3);
}

// A read that is replaced, or whose window goes, is told to stop and
// left to end on its own: it holds copies of all it reads, and the window
// never waits for it. Its end, when it comes, is not shown.
void ClassResultsWindow::stopReading() {
  // The current read gets its flag raised. Clearing m_watcher makes showCollected drop its result,
  // since that watcher no longer matches.
  if (!m_watcher) return;
  *m_stop = true;
  m_watcher = nullptr;
}

// Action buttons are added in the order shown; each calls a member function with no arguments.
void ClassResultsWindow::buildButtons() {
  auto *buttons = new QDialogButtonBox(this);
  const auto add = [this, buttons](const QString &name, const QString &caption, void (ClassResultsWindow::*command)()) {
    QPushButton *button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
  };
  add(u"chooseQuizButton"_s, u"&Избери тест…"_s, &ClassResultsWindow::chooseQuiz);
  add(u"openFolderButton"_s, u"Отвори пап&ка…"_s, &ClassResultsWindow::openFolder);
  add(u"openAddressButton"_s, u"Отвори а&дрес…"_s, &ClassResultsWindow::openAddress);
  add(u"saveTableButton"_s, u"&Запази таблицата…"_s, &ClassResultsWindow::saveTable);
  add(u"saveGradesButton"_s, u"Запази &оценките…"_s, &ClassResultsWindow::saveGrades);
  add(u"saveReportButton"_s, u"Запази &отчета…"_s, &ClassResultsWindow::saveReport);
  add(u"printTableButton"_s, u"&Печат…"_s, &ClassResultsWindow::printReport);
  m_cancel = buttons->addButton(u"Отказ"_s, QDialogButtonBox::ActionRole);
  m_cancel->setObjectName(u"cancelReadingButton"_s);
  m_cancel->setAutoDefault(false);
  m_cancel->hide();
  connect(m_cancel, &QPushButton::clicked, this, &ClassResultsWindow::cancelReading);
  QPushButton *close = buttons->addButton(u"З&атвори"_s, QDialogButtonBox::RejectRole);
  close->setObjectName(u"closeClassButton"_s);
  // Enter on a row of the table must not close the window: no button is
  // the default one.
  close->setAutoDefault(false);
  close->setDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  layout()->addWidget(buttons);
}

// The quizzes are kept, so a later openFolder or openAddress still checks the new folder against
// the same quiz until another is chosen.
void ClassResultsWindow::collect(const QList<Content> &quizzes) {
  m_quizzes = quizzes;
  reread();
}

// A server's folder is fetched first, on the event loop, the files
// counted as they come; then its copy is read as any folder. A line of
// what was saved from another folder goes.
void ClassResultsWindow::reread() {
  // A copy is taken so the finished lambda below keeps the quizzes of this read.
  const QList<Content> quizzes = m_quizzes;
  m_saved->clear();
  stopReading();
  // Deleting the earlier copy stops its fetch and its finished lambda.
  delete m_copy;
  m_copy = nullptr;
  m_copying = false;
  if (!HandInAddress::isAddress(m_folder)) {
    readCopy(quizzes);
    return;
  }
  m_copy = new WebDavFolderCopy(m_folder, this);
  m_summary->setText(u"Адрес: %1\nПапката се чете…"_s.arg(shownFolder()));
  setCursor(Qt::BusyCursor);
  connect(m_copy, &WebDavFolderCopy::progress, this, [this](int done, int total) {
    m_summary->setText(u"Адрес: %1\nИзтеглени резултати: %2 от %3"_s.arg(shownFolder()).arg(done).arg(total));
  });
  WebDavFolderCopy *copy = m_copy;
  // A copy that a later reread or a cancel has replaced returns at once.
  connect(m_copy, &WebDavFolderCopy::finished, this, [this, copy, quizzes] {
    if (copy != m_copy) return;
    m_copying = false;
    m_cancel->hide();
    unsetCursor();
    // The fetch failed: the table and its tabs are emptied and the summary line shows the problem
    // instead.
    if (!copy->problem().isEmpty()) {
      m_results = ClassResults();
      showResults();
      m_summary->setText(copy->problem());
      return;
    }
    readCopy(quizzes);
  });
  // m_copying marks the fetch phase for isReading and cancelReading.
  m_copying = true;
  m_cancel->show();
  copy->start();
}

// A server's folder stops being fetched at once, nothing of it shown; a
// folder's files stop being read after the one being read, and those read
// are shown.
void ClassResultsWindow::cancelReading() {
  m_cancel->hide();
  // The file read stops between files and still ends in showCollected, showing what was read.
  if (m_watcher) *m_stop = true;
  if (!m_copying) return;
  m_copying = false;
  delete m_copy;
  m_copy = nullptr;
  unsetCursor();
  m_summary->setText(u"Адрес: %1\nЧетенето е спряно."_s.arg(shownFolder()));
}

void ClassResultsWindow::readCopy(const QList<Content> &quizzes) {
  // A fresh flag for each read. The worker holds its own shared pointer, so an abandoned read
  // keeps a valid flag even after m_stop is replaced.
  m_stop = std::make_shared<std::atomic_bool>(false);
  m_summary->setText(u"Папка: %1\nРезултатите се четат…"_s.arg(shownFolder()));
  setCursor(Qt::BusyCursor);
  auto *watcher = new QFutureWatcher<ClassResults>(this);
  m_watcher = watcher;
  m_cancel->show();
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { showCollected(watcher); });
  // After a server fetch, the local copy's folder is read.
  const QString folder = m_copy ? m_copy->folder() : m_folder;
  watcher->setFuture(QtConcurrent::run(
      [folder, quizzes, stop = m_stop] { return ClassResults::collect(folder, quizzes, stop.get()); }));
}

QString ClassResultsWindow::shownFolder() const { return HandInCheck::shownPlace(m_folder); }

void ClassResultsWindow::openAddress() {
  const QString address = m_dialogs.resultsAddress(this);
  if (address.isEmpty()) return;
  if (!HandInAddress::isAddress(address) || !HandInAddress(address).isValid()) {
    m_dialogs.warn(this, u"Това не е адрес на папка в облака: %1."_s.arg(
                             HandInAddress::isAddress(address) ? HandInAddress(address).problem()
                                                               : u"адресът започва с https:// или http://"_s));
    return;
  }
  // The folder changes only once the address passes; the quiz in m_quizzes is kept.
  m_folder = address;
  reread();
}

// An empty answer means the dialog was cancelled. A local folder is taken as chosen and read again
// with the kept quiz.
void ClassResultsWindow::openFolder() {
  const QString folder = m_dialogs.resultsFolder(this);
  if (folder.isEmpty()) return;
  m_folder = folder;
  reread();
}

// Only the latest read is shown: one it replaced may end after it.
void ClassResultsWindow::showCollected(QFutureWatcher<ClassResults> *watcher) {
  // Every watcher is freed, whether it is the latest or a replaced one.
  watcher->deleteLater();
  if (watcher != m_watcher) return;
  m_watcher = nullptr;
  m_cancel->hide();
  unsetCursor();
  m_results = watcher->result();
  // Files of a server's folder are named by their addresses.
  if (m_copy) {
    // Local file names of the copy become the server's addresses again, and the copy's own
    // set-apart files come first.
    for (ClassRow &row : m_results.rows) row.file = m_copy->addressOf(row.file);
    for (SetApartFile &file : m_results.setApart) file.file = m_copy->addressOf(file.file);
    m_results.setApart = m_copy->setApart() + m_results.setApart;
  }
  showResults();
  // The class summary line is spoken once a read's results are shown; a failed fetch returns
  // earlier and says nothing.
  findChild<Announcer *>()->say(m_classSummary->text());
}

void ClassResultsWindow::showResults() {
  const ClassTable table(m_results);
  setWindowTitle(u"Резултати на класа – "_s + (table.title.isEmpty() ? shownFolder() : table.title));
  // Counts only rows marked as handed in, not the table's rows less the share row.
  const qsizetype handedIn =
      std::count_if(m_results.rows.cbegin(), m_results.rows.cend(), [](const ClassRow &row) { return row.handedIn; });
  m_summary->setText(u"%1: %2\nРезултати: %3; отделени файлове: %4%5"_s.arg(
      m_copy ? u"Адрес"_s : u"Папка"_s, shownFolder(), QString::number(handedIn),
      QString::number(m_results.setApart.size()),
      m_results.checkedAgainstQuiz ? u"; оценките са проверени спрямо теста"_s : QString()));
  const ClassSummary summary = ClassSummary::of(m_results);
  // The mark counts form a second line only when the summary has marks.
  m_classSummary->setText(summary.hasMarks() ? summary.line() + u'\n' + summary.markCountsLine() : summary.line());
  QStringList figures;
  // One line per figure of the test, joined by line breaks.
  for (const QuizFigure &figure : QuizStatistics::of(m_results).figures()) figures << figure.line();
  m_figures->setText(figures.join(u'\n'));
  m_chart->setBars(ClassReport(m_results, table).distribution());
  m_model->clear();
  m_model->setHorizontalHeaderLabels(table.headings);
  // More than one row means at least one learner besides the share row; otherwise only the
  // headings are shown.
  if (table.rows.size() > 1)
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
      QList<QStandardItem *> items;
      for (const ClassCell &cell : table.rows.at(r)) items << itemOf(cell, r == table.rows.size() - 1);
      m_model->appendRow(items);
    }
  // The rows stand in the list's order (or by name) until the teacher
  // sorts by a column.
  m_table->sortByColumn(-1, Qt::AscendingOrder);
  // The item columns hold ДА, НЕ or —: their width is the heading's, up
  // to a bound, with no cell to measure.
  const QFontMetrics metrics(m_table->horizontalHeader()->font());
  // Columns before the item columns, and the last column, fit their content. Item columns take the
  // heading's width plus 16, capped at 160: a heading 50 wide gives 66.
  for (int c = 0; c < m_model->columnCount(); ++c) {
    if (c < table.firstItemColumn || c == m_model->columnCount() - 1)
      m_table->resizeColumnToContents(c);
    else
      m_table->setColumnWidth(c, std::min(metrics.horizontalAdvance(table.headings.at(c)) + 16, 160));
  }
  // The learner's № and name stay in sight while the items scroll.
  m_table->setFrozenColumns(table.nameColumn + 1);
  // Both tabs below the main table are rebuilt from the same ClassTable.
  showAnalysis(table);
  showSetApart(table);
}

// Columns first fit their content and are then capped at 320 pixels. Rows are sized last, so
// wrapped text gets the height it needs at the capped width.
void ClassResultsWindow::showAnalysis(const ClassTable &table) {
  fill(m_analysis, table.analysis.headings, textOf(table.analysis.rows));
  m_analysis->resizeColumnsToContents();
  for (int c = 0; c < m_analysis->columnCount(); ++c)
    m_analysis->setColumnWidth(c, std::min(m_analysis->columnWidth(c), 320));
  m_analysis->resizeRowsToContents();
}

// The list is hidden when no file was set apart, so it takes no room.
void ClassResultsWindow::showSetApart(const ClassTable &table) {
  fill(m_setApart, table.setApartHeadings, table.setApartRows);
  m_setApart->resizeColumnToContents(0);
  m_setApart->setVisible(!table.setApartRows.isEmpty());
}

// The folder that holds the results folder is where chooseQuiz opens: for /home/t/klas/results it
// is /home/t/klas. cdUp fails at the top of a drive, and then the folder itself is used.
QString ClassResultsWindow::folderAbove() const {
  // A server's folder has nothing above it on this computer.
  if (m_copy) return QDir::homePath();
  QDir above(m_folder);
  return above.cdUp() ? above.absolutePath() : m_folder;
}

// Returns the table with its learner rows in the order the view shows them. Each view row is
// mapped back to its m_model row. For a view showing model rows 2, 0, 1 and the share row 3, the
// order passed on is 2, 0, 1. The share row is left out of the order.
ClassTable ClassResultsWindow::tableAsShown() const {
  ClassTable table(m_results);
  const QAbstractItemModel *shown = m_table->model();
  const auto *sorted = static_cast<const QSortFilterProxyModel *>(shown);
  QList<int> order;
  // With an empty model the loop never runs and the order stays empty.
  for (int row = 0; row < shown->rowCount(); ++row) {
    const int source = sorted->mapToSource(shown->index(row, 0)).row();
    if (source < m_model->rowCount() - 1) order << source;  // the share row stays last
  }
  table.orderRows(order);
  return table;
}

// Opens at the folder above the results, and rereads only when the quiz file is usable; otherwise
// its problems are listed and the table stays as it was.
void ClassResultsWindow::chooseQuiz() {
  const QString path = m_dialogs.quizFilePath(this, folderAbove());
  if (path.isEmpty()) return;
  const QuizFile file = readQuizFile(path);
  if (!file.isUsable()) {
    m_dialogs.showProblems(this, problemLines(path, file.problems));
    return;
  }
  collect(file.quizzes);
}

// Asks for a path, makes sure it has an ending from `formats`, writes it through `write`, and
// reports the outcome both in the saved line and either a warning or a spoken line. A server copy
// passes an empty folder to DocumentsFolder::outside.
void ClassResultsWindow::saveAs(const QString &title, const QString &proposedName, const QStringList &formats,
                                const std::function<WriteOutcome(const QString &path)> &write) {
  // Never in the hand-in folder: the learners read it.
  const QString proposed = QDir(DocumentsFolder::outside(m_copy ? QString() : m_folder)).filePath(proposedName);
  QString path = m_dialogs.tableSavePath(this, title, proposed, formats);
  // An empty path means the dialog was cancelled; the saved line keeps what it said before.
  if (path.isEmpty()) return;
  // The dialog gives every name its ending; one that comes without still
  // gets the first format's rather than none.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (std::none_of(formats.cbegin(), formats.cend(),
                   [&suffix](const QString &format) { return QuizDialogs::suffixOf(format) == suffix; }))
    path += u'.' + QuizDialogs::suffixOf(formats.constFirst());
  const WriteOutcome outcome = write(path);
  const QString shownPath = QDir::toNativeSeparators(path);
  // A failure shows both in the saved line and in a warning; only a success is spoken.
  if (!outcome.ok()) {
    m_saved->setText(u"Файлът не е записан: %1."_s.arg(outcome.error));
    m_dialogs.warn(this, u"Файлът не можа да се запише в „%1“: %2."_s.arg(shownPath, outcome.error));
    return;
  }
  m_saved->setText(u"Записано в „%1“."_s.arg(shownPath));
  findChild<Announcer *>()->say(m_saved->text());
}

// Saves the rows in the order the view shows them. The lambda holds `table` by reference, which
// holds because saveAs calls it before returning.
void ClassResultsWindow::saveTable() {
  const ClassTable table = tableAsShown();
  saveAs(u"Запази таблицата"_s, ClassTableFile::proposedName(m_results.title, u"ods"_s),
         {u"Таблица ODS (*.ods)"_s, u"Таблица Excel (*.xlsx)"_s, u"CSV (*.csv)"_s},
         [&table](const QString &path) { return ClassTableFile::save(table, path); });
}

// The grade list is built from m_results, so its order does not follow the view's sorting. Its
// proposed name takes Оценки in place of Резултати, and CSV is the only format.
void ClassResultsWindow::saveGrades() {
  const CellTable grades = ClassTable::gradeList(m_results);
  saveAs(u"Запази оценките"_s,
         ClassTableFile::proposedName(m_results.title, u"csv"_s).replace(u"Резултати"_s, u"Оценки"_s),
         {u"CSV (*.csv)"_s}, [&grades](const QString &path) { return ClassTableFile::saveGradeList(grades, path); });
}

// The report uses the table as shown. An empty PDF becomes a failed outcome with its own message
// instead of writing an empty file; otherwise the bytes go to AtomicFileWriter::replace.
void ClassResultsWindow::saveReport() {
  const ClassReport report(m_results, tableAsShown());
  saveAs(u"Запази отчета"_s,
         ClassTableFile::proposedName(m_results.title, u"pdf"_s).replace(u"Резултати"_s, u"Отчет"_s),
         {u"PDF (*.pdf)"_s}, [&report](const QString &path) {
           const QByteArray pdf = report.pdf();
           if (pdf.isEmpty()) return WriteOutcome{{}, u"отчетът не можа да се състави"_s};
           return AtomicFileWriter::replace(path, pdf);
         });
}

// Paints the same report as saveReport onto a landscape printer; setUpPrinter returning false
// means the teacher cancelled, and nothing is printed.
void ClassResultsWindow::printReport() {
  const ClassReport report(m_results, tableAsShown());
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QFileInfo(ClassTableFile::proposedName(m_results.title, u"pdf"_s)).completeBaseName());
  if (!m_dialogs.setUpPrinter(this, printer)) return;
  report.paint(printer);
}
