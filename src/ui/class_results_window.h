// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <atomic>
#include <memory>

#include "core/results/class_results.h"

class QLabel;
class QThread;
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
// spreadsheet; "Печат…" prints it.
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
  bool isReading() const { return m_reader != nullptr; }
  void chooseQuiz();
  void saveTable();
  void printTable();

 private:
  void buildButtons();
  void stopReading();
  void showCollected();
  void showResults();
  void showSetApart();

  QString m_folder;
  QuizDialogs &m_dialogs;
  ClassResults m_results;
  ClassResults m_collected;
  std::unique_ptr<QThread> m_reader;
  std::atomic_bool m_stop = false;
  QLabel *m_summary = nullptr;
  QStandardItemModel *m_model = nullptr;
  QTableView *m_table = nullptr;
  QTableWidget *m_setApart = nullptr;
};
