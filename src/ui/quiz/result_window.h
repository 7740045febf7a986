// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;
struct QuizResult;

// The graded quiz at a glance: title, date and time, the grade, a note when
// the hint was used, and a table with a row per item: the phrase, the
// meaning the learner paired it with or "—", ДА or НЕ, the right meaning.
// The table takes the focus, its rows are walked with the arrow keys and a
// screen reader reads them row by row; Esc or "Затвори" closes the window.
class ResultWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ResultWindow(const QuizResult &result, QWidget *parent = nullptr);

  // Where the result was handed in or saved ("Предадено: …"); empty
  // while it went nowhere.
  void setWrittenLine(const QString &line);

 protected:
  void showEvent(QShowEvent *event) override;

 signals:
  // "Запази…" and "Печат…": the quiz window's own commands.
  void saveAsked();
  void printAsked();

 private:
  void buildTable(const QuizResult &result);
  void buildButtons();

  QLabel *m_written = nullptr;
  QTableWidget *m_table = nullptr;
};
