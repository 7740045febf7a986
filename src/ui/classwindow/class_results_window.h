// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <atomic>
#include <functional>
#include <memory>

#include "core/classwork/class_results.h"
#include "core/storage/atomic_file_writer.h"

class ClassTable;
class DistributionChart;
class QLabel;
class QPushButton;
class WebDavFolderCopy;
class QStandardItemModel;
class QTableView;
class FrozenColumnsView;
class QTableWidget;
struct QuizDialogs;

// The teacher's view of a class's results from a folder of result PDFs.
// Above, the class at a glance: who handed in of how many, the averages,
// the marks and a chart of them. Then two tabs: "Таблица", a row per
// learner's attempt (and per learner on the class list who handed
// nothing in) with ДА, НЕ or — for every item and the class's share right
// in a last row, sortable; and "По изрази", what the class made of each
// phrase. The files set apart are listed below with their reasons.
// "Избери тест…" grades every result again against the quiz file; the
// table, the grade list for a learning platform and the report for paper are
// saved or printed in the order the table shows.
// "Отвори адрес…" reads the results of a WebDAV folder instead, fetched
// into a copy on this computer first, the files counted as they come.
class ClassResultsWindow : public QDialog {
  Q_OBJECT

 public:
  ClassResultsWindow(QString folder, QuizDialogs &dialogs, QWidget *parent = nullptr);
  ~ClassResultsWindow() override;

  const ClassResults &results() const { return m_results; }
  // Collects the folder again, checked against `quizzes` when given, on a
  // thread of its own: the window stays responsive over a folder of many
  // files on a slow network, and shows the table once all are read.
  // Reads the folder against `quizzes` (none: the quiz most results were
  // taken on), which stay chosen for a folder or address opened next.
  void collect(const QList<Content> &quizzes);
  bool isReading() const { return m_watcher != nullptr || m_copying; }
  void chooseQuiz();
  void openAddress();
  void openFolder();
  // "Отказ", while a read runs: it stops.
  void cancelReading();
  void saveTable();
  void saveGrades();
  void saveReport();
  void printReport();

 private:
  void buildSummary();
  void buildTabs();
  void buildButtons();
  void stopReading();
  void reread();
  void readCopy(const QList<Content> &quizzes);
  QString shownFolder() const;
  void showCollected(QFutureWatcher<ClassResults> *watcher);
  void showResults();
  void showAnalysis(const ClassTable &table);
  void showSetApart(const ClassTable &table);
  // The table in the order the window shows its rows.
  ClassTable tableAsShown() const;
  // The folder above the results folder, where the quiz and the class's
  // files usually are.
  QString folderAbove() const;
  // Asks where to save and writes with `write`; the line under the
  // buttons says where the file went, or a warning why not.
  void saveAs(const QString &title, const QString &proposedName, const QStringList &formats,
              const std::function<WriteOutcome(const QString &path)> &write);

  QString m_folder;
  QuizDialogs &m_dialogs;
  QList<Content> m_quizzes;
  ClassResults m_results;
  // The read under way, and what stops it; a read it replaced is left to
  // end and its result dropped.
  QFutureWatcher<ClassResults> *m_watcher = nullptr;
  std::shared_ptr<std::atomic_bool> m_stop;
  // The copy of a server's folder, while its results are shown.
  WebDavFolderCopy *m_copy = nullptr;
  bool m_copying = false;
  QLabel *m_summary = nullptr;
  QLabel *m_figures = nullptr;
  QLabel *m_classSummary = nullptr;
  DistributionChart *m_chart = nullptr;
  QPushButton *m_cancel = nullptr;
  QStandardItemModel *m_model = nullptr;
  FrozenColumnsView *m_table = nullptr;
  QTableWidget *m_analysis = nullptr;
  QTableWidget *m_setApart = nullptr;
  QLabel *m_saved = nullptr;
};
