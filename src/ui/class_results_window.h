// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <memory>

#include "core/results/class_results.h"

class QLabel;
class QPushButton;
class WebDavFolderCopy;
class QStandardItemModel;
class QTableView;
class QTableWidget;
struct QuizDialogs;

// The teacher's view of a class's results from a folder of result PDFs:
// a row per learner's attempt (name, class, date, right of total, percent,
// hint used) with ДА, НЕ or — for every item and the class's share right
// on each item in a last row; sortable columns. The files set apart are
// listed below with their reasons. "Избери тест…" grades every result
// again against the quiz file; "Запази таблицата…" saves the table for a
// spreadsheet; "Печат…" prints it. "Отвори адрес…" reads the results of
// a WebDAV folder instead, fetched into a copy of this computer first,
// the files counted as they come.
class ClassResultsWindow : public QDialog {
  Q_OBJECT

 public:
  ClassResultsWindow(QString folder, QuizDialogs &dialogs, QWidget *parent = nullptr);
  ~ClassResultsWindow() override;

  const ClassResults &results() const { return m_results; }
  // Collects the folder again, checked against `quizzes` when given, on a
  // thread of its own: the window stays responsive over a folder of many
  // files on a slow network, and shows the table once all are read.
  void collect(const QList<Content> &quizzes = {});
  bool isReading() const { return m_watcher != nullptr || m_copying; }
  void chooseQuiz();
  void openAddress();
  // "Отказ", while a read runs: it stops.
  void cancelReading();
  void saveTable();
  void printTable();

 private:
  void buildButtons();
  void stopReading();
  void readCopy(const QList<Content> &quizzes);
  QString shownFolder() const;
  void showCollected(QFutureWatcher<ClassResults> *watcher);
  void showResults();
  void showSetApart();

  QString m_folder;
  QuizDialogs &m_dialogs;
  ClassResults m_results;
  // The read under way, and what stops it; a read it replaced is left to
  // end and its result dropped.
  QFutureWatcher<ClassResults> *m_watcher = nullptr;
  std::shared_ptr<std::atomic_bool> m_stop;
  // The copy of a server's folder, while its results are shown.
  WebDavFolderCopy *m_copy = nullptr;
  bool m_copying = false;
  QLabel *m_summary = nullptr;
  QPushButton *m_cancel = nullptr;
  QStandardItemModel *m_model = nullptr;
  QTableView *m_table = nullptr;
  QTableWidget *m_setApart = nullptr;
};
