// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/quiz/result_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/session/quiz_result.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kRight(0, 255, 0);
const QColor kWrong(255, 0, 0);

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAccessibleName(text);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QTableWidgetItem *cell(const QString &text) {
  auto *item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

ResultWindow::ResultWindow(const QuizResult &result, QWidget *parent) : QDialog(parent) {
  setWindowTitle(u"Резултат – "_s + result.title);
  setAccessibleName(windowTitle());
  auto *layout = new QVBoxLayout(this);
  QLabel *title = namedLabel(u"resultTitle"_s, result.title, this);
  QFont bigger = title->font();
  bigger.setBold(true);
  bigger.setPointSize(bigger.pointSize() + 2);
  title->setFont(bigger);
  layout->addWidget(title);
  layout->addWidget(namedLabel(u"resultDate"_s, result.dateLine(), this));
  layout->addWidget(namedLabel(u"resultGrade"_s, result.gradeLine(), this));
  if (!result.endingLine().isEmpty()) layout->addWidget(namedLabel(u"resultEnding"_s, result.endingLine(), this));
  if (result.hintUsed) layout->addWidget(namedLabel(u"resultHint"_s, u"Подсказката („Обясни“) е използвана."_s, this));
  buildTable(result);
  m_written = namedLabel(u"resultWritten"_s, QString(), this);
  m_written->hide();
  layout->addWidget(m_written);
  buildButtons();
  resize(900, 560);
}

void ResultWindow::setWrittenLine(const QString &line) {
  m_written->setText(line);
  m_written->setAccessibleName(line);
  m_written->setVisible(!line.isEmpty());
}

// The header spreads its stretched columns over the table only on a timer
// after its first resize, so the rows would be measured for columns of
// another width: the columns are set here, and the rows fit them from the
// first paint.
void ResultWindow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  QMetaObject::invokeMethod(m_table->horizontalHeader(), "resizeSections");
  m_table->resizeRowsToContents();
}

void ResultWindow::buildTable(const QuizResult &result) {
  // The learner whose teacher gives the grade alone sees no marks and no
  // right meanings: the table has no columns for them at all.
  auto *table = m_table = new QTableWidget(int(result.rows.size()), result.withAnswers ? 4 : 2, this);
  table->setObjectName(u"resultTable"_s);
  table->setAccessibleName(u"Отговори по редове"_s);
  table->setHorizontalHeaderLabels({u"Израз"_s, u"Избрано значение"_s, u"Оценка"_s, u"Вярно значение"_s});
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
  table->setWordWrap(true);
  for (int r = 0; r < result.rows.size(); ++r) {
    const ResultRow &row = result.rows.at(r);
    table->setItem(r, 0, cell(row.phrase));
    table->setItem(r, 1, cell(row.pairedMeaning));
    if (!result.withAnswers) continue;
    QTableWidgetItem *mark = cell(row.right ? u"ДА"_s : u"НЕ"_s);
    mark->setBackground(row.right ? kRight : kWrong);
    mark->setTextAlignment(Qt::AlignCenter);
    table->setItem(r, 2, mark);
    table->setItem(r, 3, cell(row.rightMeaning));
  }
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  if (result.withAnswers) table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  // Rows grow to their wrapped text whenever the columns change width.
  connect(table->horizontalHeader(), &QHeaderView::sectionResized, table, &QTableView::resizeRowsToContents);
  if (table->rowCount() > 0) table->selectRow(0);
  layout()->addWidget(table);
  table->setFocus();
}

void ResultWindow::buildButtons() {
  auto *buttons = new QDialogButtonBox(this);
  const auto add = [buttons](const QString &name, const QString &caption) {
    QPushButton *button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
    button->setObjectName(name);
    button->setAccessibleName(QString(caption).remove(u'&'));
    button->setAutoDefault(false);
    return button;
  };
  connect(add(u"saveResultButton"_s, u"&Запази…"_s), &QPushButton::clicked, this, &ResultWindow::saveAsked);
  connect(add(u"printResultButton"_s, u"&Печат…"_s), &QPushButton::clicked, this, &ResultWindow::printAsked);
  connect(add(u"closeResultButton"_s, u"З&атвори"_s), &QPushButton::clicked, this, &QDialog::close);
  layout()->addWidget(buttons);
}
