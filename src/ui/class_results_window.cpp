// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/class_results_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/handin/web_dav_folder_copy.h"
#include "core/readers/problem_lines.h"
#include "core/readers/read_quiz_file.h"
#include "core/results/class_table.h"
#include "core/results/class_table_file.h"
#include "core/results/hand_in_check.h"
#include "core/vocabulary/hand_in_address.h"
#include "ui/class_table_sort_model.h"
#include "ui/quiz_dialogs.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Fill colours for cells whose shown text is exactly ДА or НЕ; every other cell keeps the view's
// default background.
const QColor kRight(200, 255, 200);
const QColor kWrong(255, 200, 200);

// Builds one read-only item for a cell of the class table. The sort model reads kValueRole, where
// text cells keep their shown text and other kinds their stored cell.value, so a column of numbers
// can order by value and not by its text. kShareRowRole tells the sort model which items belong to
// the last row, the class's share.
QStandardItem *itemOf(const ClassCell &cell, bool shareRow) {
  auto *item = new QStandardItem(cell.shown());
  item->setEditable(false);
  item->setData(cell.kind == ClassCell::Kind::Text ? QVariant(cell.shown()) : cell.value,
                ClassTableSortModel::kValueRole);
  item->setData(shareRow, ClassTableSortModel::kShareRowRole);
  // Only the exact texts ДА and НЕ are coloured; a cell showing — stays uncoloured.
  if (cell.shown() == u"ДА") item->setBackground(kRight);
  if (cell.shown() == u"НЕ") item->setBackground(kWrong);
  // Centred are all non-text cells and any text of at most two characters, such as ДА, НЕ or —;
  // longer text keeps the default alignment.
  if (cell.kind != ClassCell::Kind::Text || cell.shown().size() <= 2) item->setTextAlignment(Qt::AlignCenter);
  // The share row is set in bold so it stands apart from the learners' rows.
  if (shareRow) {
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
  }
  return item;
}

// Builds the HTML that printTable hands to QTextDocument. Each heading and cell goes through
// toHtmlEscaped, so a name holding < or & prints as written and cannot open a tag. A row with
// fewer cells than headings simply gets fewer td cells.
QString htmlTable(const QStringList &headings, const QList<QStringList> &rows) {
  QString html = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>"_s;
  for (const QString &heading : headings) html += u"<th>%1</th>"_s.arg(heading.toHtmlEscaped());
  html += u"</tr>"_s;
  for (const QStringList &row : rows) {
    html += u"<tr>"_s;
    for (const QString &cell : row) html += u"<td>%1</td>"_s.arg(cell.toHtmlEscaped());
    html += u"</tr>"_s;
  }
  return html + u"</table>"_s;
}

}  // namespace

// Lays out, top to bottom, the summary, the sortable results table, the set-apart table and the
// buttons, then starts the first read with no quiz. The stretch factors 3 and 1 give the results
// table three parts of the spare height to the set-apart table's one.
ClassResultsWindow::ClassResultsWindow(QString folder, QuizDialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_folder(std::move(folder)), m_dialogs(dialogs) {
  setObjectName(u"classResultsWindow"_s);
  auto *layout = new QVBoxLayout(this);
  m_summary = new QLabel(this);
  m_summary->setObjectName(u"classSummary"_s);
  m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(m_summary);
  m_model = new QStandardItemModel(this);
  auto *sorted = new ClassTableSortModel(this);
  // The view sorts through this proxy, so m_model keeps the rows in the table's own order, with
  // the share row last.
  sorted->setSourceModel(m_model);
  m_table = new QTableView(this);
  m_table->setObjectName(u"classTable"_s);
  m_table->setAccessibleName(u"Резултати на класа"_s);
  m_table->setModel(sorted);
  // The header's own first order is descending: the names stand A to Я.
  m_table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  // Enabling sorting sorts at once by the indicator set just above, column 0 ascending.
  m_table->setSortingEnabled(true);
  // Tab leaves the table instead of moving between its cells, so the keyboard reaches the buttons.
  m_table->setTabKeyNavigation(false);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  layout->addWidget(m_table, 3);
  // Two columns with no rows yet; showSetApart sets their headings and rows after each read.
  m_setApart = new QTableWidget(0, 2, this);
  m_setApart->setObjectName(u"setApartTable"_s);
  m_setApart->setAccessibleName(u"Отделени файлове"_s);
  m_setApart->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_setApart->setTabKeyNavigation(false);
  m_setApart->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(m_setApart, 1);
  buildButtons();
  resize(1000, 640);
  // Called with the default empty list, so the first table is not checked against any quiz.
  collect();
}

// stopReading blocks until the background read returns, so the window is not destroyed while the
// worker still runs.
ClassResultsWindow::~ClassResultsWindow() { stopReading(); }

// Sets the current read's stop flag and waits for it to end. Clearing m_watcher afterwards makes
// showCollected drop that read's result when its finished signal arrives, because the watcher no
// longer matches.
void ClassResultsWindow::stopReading() {
  if (!m_watcher) return;
  *m_stop = true;
  m_watcher->waitForFinished();
  m_watcher = nullptr;
}

void ClassResultsWindow::buildButtons() {
  auto *buttons = new QDialogButtonBox(this);
  // Adds an action button wired to a member function; auto-default is turned off so Enter does not
  // press it.
  const auto add = [this, buttons](const QString &name, const QString &caption, void (ClassResultsWindow::*command)()) {
    QPushButton *button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
  };
  add(u"chooseQuizButton"_s, u"&Избери тест…"_s, &ClassResultsWindow::chooseQuiz);
  add(u"openAddressButton"_s, u"Отвори &адрес…"_s, &ClassResultsWindow::openAddress);
  add(u"saveTableButton"_s, u"&Запази таблицата…"_s, &ClassResultsWindow::saveTable);
  add(u"printTableButton"_s, u"&Печат…"_s, &ClassResultsWindow::printTable);
  // Hidden until a read or a fetch starts, and hidden again when it ends or is cancelled.
  m_cancel = buttons->addButton(u"Отказ"_s, QDialogButtonBox::ActionRole);
  m_cancel->setObjectName(u"cancelReadingButton"_s);
  m_cancel->setAutoDefault(false);
  m_cancel->hide();
  connect(m_cancel, &QPushButton::clicked, this, &ClassResultsWindow::cancelReading);
  QPushButton *close = buttons->addButton(u"З&атвори"_s, QDialogButtonBox::RejectRole);
  close->setObjectName(u"closeClassButton"_s);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  layout()->addWidget(buttons);
}

// A server's folder is fetched first, on the event loop, the files
// counted as they come; then its copy is read as any folder.
void ClassResultsWindow::collect(const QList<Content> &quizzes) {
  // Any earlier read is stopped and any earlier server copy deleted before the new one starts, so
  // at most one of each is under way.
  stopReading();
  delete m_copy;
  m_copy = nullptr;
  m_copying = false;
  // A local folder is read at once on a worker thread.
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
  // The lambda keeps the copy it belongs to; if a later collect or a cancel has replaced m_copy,
  // its end is ignored.
  WebDavFolderCopy *copy = m_copy;
  connect(m_copy, &WebDavFolderCopy::finished, this, [this, copy, quizzes] {
    if (copy != m_copy) return;
    m_copying = false;
    m_cancel->hide();
    unsetCursor();
    // The fetch failed: the table is emptied and the summary shows the copy's problem instead of
    // counts.
    if (!copy->problem().isEmpty()) {
      m_results = ClassResults();
      showResults();
      showSetApart();
      m_summary->setText(copy->problem());
      return;
    }
    readCopy(quizzes);
  });
  // m_copying marks the fetch phase, which isReading reports and cancelReading checks.
  m_copying = true;
  m_cancel->show();
  copy->start();
}

// A server's folder stops being fetched at once, nothing of it shown; a
// folder's files stop being read after the one being read, and those read
// are shown.
void ClassResultsWindow::cancelReading() {
  m_cancel->hide();
  // The worker only sees the flag between files, so the read still ends through showCollected with
  // the rows read so far.
  if (m_watcher) *m_stop = true;
  if (!m_copying) return;
  m_copying = false;
  // Deleting the copy stops its fetch and drops its connections, so its finished lambda never
  // runs.
  delete m_copy;
  m_copy = nullptr;
  unsetCursor();
  m_summary->setText(u"Адрес: %1\nЧетенето е спряно."_s.arg(shownFolder()));
}

void ClassResultsWindow::readCopy(const QList<Content> &quizzes) {
  // Each read gets a fresh flag. The worker holds its own shared pointer, so the flag outlives a
  // later replacement of m_stop, and stopping a newer read never touches an older one.
  m_stop = std::make_shared<std::atomic_bool>(false);
  m_summary->setText(u"Папка: %1\nРезултатите се четат…"_s.arg(shownFolder()));
  setCursor(Qt::BusyCursor);
  auto *watcher = new QFutureWatcher<ClassResults>(this);
  m_watcher = watcher;
  m_cancel->show();
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { showCollected(watcher); });
  // After a server fetch the files are read from the local copy's folder, not from the address.
  const QString folder = m_copy ? m_copy->folder() : m_folder;
  // The lambda holds copies of the folder and the quizzes and runs on Qt's global thread pool;
  // only the stop flag is shared with the window.
  watcher->setFuture(QtConcurrent::run([folder, quizzes, stop = m_stop] {
    return ClassResults::collect(folder, quizzes, stop.get());
  }));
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
  // m_folder changes only after the address passes. collect runs with no quiz, so a quiz chosen
  // earlier is not applied to the new address.
  m_folder = address;
  collect();
}

// Only the latest read is shown: one it replaced may end after it.
void ClassResultsWindow::showCollected(QFutureWatcher<ClassResults> *watcher) {
  // Every watcher is freed, the latest one as well as a replaced one.
  watcher->deleteLater();
  if (watcher != m_watcher) return;
  m_watcher = nullptr;
  m_cancel->hide();
  unsetCursor();
  // Reached only after finished, so result() returns at once.
  m_results = watcher->result();
  // Files of a server's folder are named by their addresses.
  if (m_copy) {
    // Local file names of the copy are turned back into the server's addresses, and the files the
    // copy itself set apart are listed before those the read set apart.
    for (ClassRow &row : m_results.rows) row.file = m_copy->addressOf(row.file);
    for (SetApartFile &file : m_results.setApart) file.file = m_copy->addressOf(file.file);
    m_results.setApart = m_copy->setApart() + m_results.setApart;
  }
  showResults();
  showSetApart();
}

// The table's last row is the share row, so the learner count is the row count less one.
void ClassResultsWindow::showResults() {
  const ClassTable table(m_results);
  setWindowTitle(u"Резултати на класа – "_s + (table.title.isEmpty() ? shownFolder() : table.title));
  const qsizetype learners = table.rows.size() - 1;
  m_summary->setText(u"%1: %2\nРезултати: %3; отделени файлове: %4%5"_s.arg(
      m_copy ? u"Адрес"_s : u"Папка"_s, shownFolder(), QString::number(learners), QString::number(m_results.setApart.size()),
      m_results.checkedAgainstQuiz ? u"; оценките са проверени спрямо теста"_s : QString()));
  m_model->clear();
  m_model->setHorizontalHeaderLabels(table.headings);
  // With no learner, only the headings are shown and no lone share row.
  if (learners > 0)
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
      QList<QStandardItem *> items;
      for (const ClassCell &cell : table.rows.at(r)) items << itemOf(cell, r == table.rows.size() - 1);
      m_model->appendRow(items);
    }
  // The item columns hold ДА, НЕ or —: their width is the heading's, up
  // to a bound, with no cell to measure.
  const QFontMetrics metrics(m_table->horizontalHeader()->font());
  for (int c = 0; c < m_model->columnCount(); ++c) {
    // Columns before the item columns, and the last one, fit their content. Item columns take the
    // heading's width plus 16 pixels, capped at 160: a heading 50 wide gives 66, one 200 wide
    // gives 160.
    if (c < table.firstItemColumn || c == m_model->columnCount() - 1)
      m_table->resizeColumnToContents(c);
    else
      m_table->setColumnWidth(c, std::min(metrics.horizontalAdvance(table.headings.at(c)) + 16, 160));
  }
}

// Fills both columns of every set-apart row and hides the whole table when no file was set apart.
void ClassResultsWindow::showSetApart() {
  const ClassTable table(m_results);
  m_setApart->setHorizontalHeaderLabels(table.setApartHeadings);
  m_setApart->setRowCount(int(table.setApartRows.size()));
  for (int r = 0; r < table.setApartRows.size(); ++r)
    for (int c = 0; c < 2; ++c) m_setApart->setItem(r, c, new QTableWidgetItem(table.setApartRows.at(r).at(c)));
  m_setApart->resizeColumnToContents(0);
  m_setApart->setVisible(!table.setApartRows.isEmpty());
}

// An empty path means the dialog was cancelled. An unusable quiz file lists its problems and
// leaves the shown table as it was; otherwise every result is read again and checked against the
// file's quizzes.
void ClassResultsWindow::chooseQuiz() {
  const QString path = m_dialogs.quizFilePath(this);
  if (path.isEmpty()) return;
  const QuizFile file = readQuizFile(path);
  if (!file.isUsable()) {
    m_dialogs.showProblems(this, problemLines(path, file.problems));
    return;
  }
  collect(file.quizzes);
}

void ClassResultsWindow::saveTable() {
  // A table of a server's folder is proposed in the home folder.
  const QString beside = m_copy ? QDir::homePath() : m_folder;
  const QString proposed = QDir(beside).filePath(ClassTableFile::proposedName(m_results.title, u"ods"_s));
  QString path = m_dialogs.tableSavePath(this, proposed);
  if (path.isEmpty()) return;
  const QString suffix = QFileInfo(path).suffix().toLower();
  // Any other ending gets .ods added: "klas" becomes "klas.ods" and "klas.txt" becomes
  // "klas.txt.ods".
  if (suffix != u"ods" && suffix != u"xlsx" && suffix != u"csv") path += u".ods"_s;
  const WriteOutcome outcome = ClassTableFile::save(ClassTable(m_results), path);
  // A failed write only shows a warning with the native form of the path; nothing is retried.
  if (!outcome.ok())
    m_dialogs.warn(this, u"Таблицата не можа да се запише в „%1“: %2."_s.arg(QDir::toNativeSeparators(path), outcome.error));
}

// Prints the table's shown text, share row included, as an HTML table under the window title. Rows
// are in the table's own order, not in the order the view is sorted. The page is landscape, and
// setUpPrinter returning false means the teacher cancelled.
void ClassResultsWindow::printTable() {
  const ClassTable table(m_results);
  QList<QStringList> rows;
  for (const QList<ClassCell> &row : table.rows) {
    QStringList cells;
    for (const ClassCell &cell : row) cells << cell.shown();
    rows << cells;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QFileInfo(ClassTableFile::proposedName(table.title, u"pdf"_s)).completeBaseName());
  if (!m_dialogs.setUpPrinter(this, printer)) return;
  QTextDocument document;
  document.setHtml(u"<h3>%1</h3>"_s.arg(windowTitle().toHtmlEscaped()) + htmlTable(table.headings, rows));
  document.print(&printer);
}
