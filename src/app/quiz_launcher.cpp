// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quiz_launcher.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "core/readers/problem_lines.h"
#include "core/readers/read_quiz_file.h"
#include "core/vocabulary/embedded_content.h"
#include "ui/error_window.h"
#include "ui/question_chooser.h"
#include "ui/quiz_window.h"

namespace {

int runWindow(const Content &content, const QString &handInFolder) {
  QuizWindow window(content);
  if (!handInFolder.isEmpty()) window.setLabHandInFolder(QDir::current().absoluteFilePath(handInFolder));
  window.show();
  return QApplication::exec();
}

int showProblems(const QString &file, const QList<Problem> &problems) {
  const QStringList lines = problemLines(file, problems);
  QTextStream(stderr) << lines.join(u'\n') << '\n';
  ErrorWindow window(lines);
  window.exec();
  return 1;
}

}  // namespace

int runQuiz(const QString &file, const QString &handInFolder) {
  if (file.isEmpty()) return runWindow(embeddedContent(), handInFolder);
  const QuizFile quiz = readQuizFile(file);
  if (!quiz.isUsable()) return showProblems(file, quiz.problems);
  if (quiz.quizzes.size() == 1) return runWindow(quiz.quizzes.constFirst(), handInFolder);
  QuestionChooser chooser(quiz.names);
  if (chooser.exec() != QDialog::Accepted) return 0;
  return runWindow(quiz.quizzes.value(chooser.chosen(), quiz.quizzes.constFirst()), handInFolder);
}
