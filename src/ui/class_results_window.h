#pragma once

#include <QDialog>
#include <memory>

#include "core/results/class_results.h"

class QLabel;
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
  // Collects the folder again, checked against `quizzes` when given.
  void collect(const QList<Content> &quizzes = {});
  void chooseQuiz();
  void saveTable();
  void printTable();

 private:
  void buildButtons();
  void showResults();
  void showSetApart();

  QString m_folder;
  QuizDialogs &m_dialogs;
  ClassResults m_results;
  QLabel *m_summary = nullptr;
  QStandardItemModel *m_model = nullptr;
  QTableView *m_table = nullptr;
  QTableWidget *m_setApart = nullptr;
};
