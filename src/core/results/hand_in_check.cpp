// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/hand_in_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace HandInCheck {

// Empty when the folder can take results, else the reason, checked in turn: that it exists, that
// it is a directory, then that the program may write into it and enter it.
QString folderProblem(const QString &folder) {
  const QFileInfo info(folder);
  if (!info.exists()) return u"папката липсва"_s;
  if (!info.isDir()) return u"това не е папка"_s;
  // Writing needs the right to write into the folder and to pass through
  // it; a drop-box folder (1733) grants both without the right to read.
  if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) return u"няма право на запис в папката"_s;
  return {};
}

QList<Problem> problemsOf(const Content &quiz, const QString &labFolder) {
  QList<Problem> problems;
  // A non-empty labFolder stands in for the quiz's own folder, which then goes unchecked; an
  // unusable folder is reported against the quiz's handInLine.
  if (!quiz.handInFolder.isEmpty() && labFolder.isEmpty()) {
    const QString problem = folderProblem(quiz.handInFolder);
    if (!problem.isEmpty())
      problems << Problem{quiz.handInLine, u"Папката за предаване „%1“ не става: %2. Създайте я или поправете реда "
                                           "„Предаване“."_s.arg(QDir::toNativeSeparators(quiz.handInFolder), problem)};
  }
  if (const std::optional<Problem> problem = nowhereToGo(quiz, labFolder)) problems << *problem;
  return problems;
}

std::optional<Problem> nowhereToGo(const Content &quiz, const QString &labFolder) {
  // A problem only when feedback is None and results have neither a hand-in folder nor a lab
  // folder to go to; it points at the feedback line.
  if (quiz.settings.feedback != Feedback::None || !quiz.handInFolder.isEmpty() || !labFolder.isEmpty())
    return std::nullopt;
  return Problem{quiz.settings.feedbackLine,
                 u"При обратна връзка „без“ ученикът не вижда резултата си, затова тестът трябва да се предава: "
                 "добавете ред „Предаване“ с папката за резултатите."_s};
}

}  // namespace HandInCheck
