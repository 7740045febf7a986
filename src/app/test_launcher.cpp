/*
 * Runs a test in a window: the embedded one when no file is given, else the file's test, chosen
 * among several with a chooser. A file with problems shows them on standard error and in an error
 * window, giving 1.
 */
#include "app/test_launcher.h"

#include <QApplication>
#include <QTextStream>

#include "app/check_command.h"
#include "core/test_file.h"
#include "ui/error_window.h"
#include "ui/question_chooser.h"
#include "ui/test_window.h"

namespace {

int runWindow(const Content &content) {
  TestWindow window(content);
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

int runTest(const QString &file) {
  if (file.isEmpty()) return runWindow(embeddedContent());
  const TestFile test = readTestFile(file);
  if (!test.isUsable()) return showProblems(file, test.problems);
  if (test.tests.size() == 1) return runWindow(test.tests.constFirst());
  QuestionChooser chooser(test.names);
  if (chooser.exec() != QDialog::Accepted) return 0;
  // An out-of-range choice falls back to the first test.
  return runWindow(test.tests.value(chooser.chosen(), test.tests.constFirst()));
}
