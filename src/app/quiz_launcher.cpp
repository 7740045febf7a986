// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quiz_launcher.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QTextStream>

#include "core/handin/hand_in_check.h"
#include "core/handin/password_to_ask.h"
#include "core/model/embedded_content.h"
#include "core/model/hand_in_address.h"
#include "core/readers/problem_lines.h"
#include "core/readers/read_quiz_file.h"
#include "ui/dialogs/error_window.h"
#include "ui/dialogs/question_chooser.h"
#include "ui/quiz/quiz_window.h"

namespace {

// Declared ahead because runWindow calls it before its definition.
int showProblems(const QString &file, const QList<Problem> &problems);

// The lab's address, its password asked for when it names a user without
// one; without an answer it goes as it is, and the server says why not.
QString withPasswordAsked(const QString &address) {
  // An address with a password, or with no user, goes on unchanged apart from trimming.
  if (!PasswordToAsk::isMissing(address)) return address.trimmed();
  const HandInAddress place(address);
  bool given = false;
  const QString password =
      QInputDialog::getText(nullptr, QStringLiteral("Парола за предаване"),
                            QStringLiteral("Паролата на „%1“ на сървъра %2, където се предават резултатите:")
                                .arg(place.userName(), place.server()),
                            QLineEdit::Password, {}, &given);
  // Cancelling or leaving the password empty keeps the address as it was.
  return given && !password.isEmpty() ? PasswordToAsk::filledIn(address, password) : address.trimmed();
}

int runWindow(const QString &file, const Content &content, const QString &handInFolder) {
  // A quiz whose results would have nowhere to go is refused before its window opens.
  if (const std::optional<Problem> problem = HandInCheck::nowhereToGo(content, handInFolder))
    return showProblems(file, {*problem});
  QuizWindow window(content);
  if (HandInAddress::isAddress(handInFolder))
    window.setLabHandInFolder(withPasswordAsked(handInFolder));
  else if (!handInFolder.isEmpty())
    window.setLabHandInFolder(QDir::current().absoluteFilePath(handInFolder));
  window.show();
  return QApplication::exec();
}

int showProblems(const QString &file, const QList<Problem> &problems) {
  const QStringList lines = problemLines(file, problems);
  // Problems go both to standard error and to a modal window; the status is always 1.
  QTextStream(stderr) << lines.join(u'\n') << '\n';
  ErrorWindow window(lines);
  window.exec();
  return 1;
}

}  // namespace

int runQuiz(const QString &file, const QString &handInFolder) {
  if (file.isEmpty()) return runWindow(file, embeddedContent(), handInFolder);
  const QuizFile quiz = readQuizFile(file);
  if (!quiz.isUsable()) return showProblems(file, quiz.problems);
  if (quiz.quizzes.size() == 1) return runWindow(file, quiz.quizzes.constFirst(), handInFolder);
  QuestionChooser chooser(quiz.names);
  // Closing the chooser without choosing ends the program with 0.
  if (chooser.exec() != QDialog::Accepted) return 0;
  // An index outside the list falls back to the first quiz.
  return runWindow(file, quiz.quizzes.value(chooser.chosen(), quiz.quizzes.constFirst()), handInFolder);
}
