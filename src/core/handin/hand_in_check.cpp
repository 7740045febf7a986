// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handin/hand_in_check.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "core/model/hand_in_address.h"
#include "core/storage/hand_in_log.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// `problem`, for the teacher; the maintainer's log keeps the folder and
// `why` in the system's words.
QString refusedFolder(const QFileInfo &folder, const QString &problem, const char *why) {
  // The maintainer's line appears only when the handInLog category is enabled. The teacher's text
  // is returned unchanged so each check can return in one statement.
  qCDebug(handInLog) << "hand-in folder" << folder.absoluteFilePath() << "refused:" << why;
  return problem;
}

}  // namespace

namespace HandInCheck {

QString folderProblem(const QString &folder) {
  // An address is judged only by HandInAddress, with no look at the file system.
  if (HandInAddress::isAddress(folder)) return HandInAddress(folder).problem();
  const QFileInfo info(folder);
  // The checks run in order (missing, then not a folder, then not writable), so the teacher is
  // told only the first that holds.
  if (!info.exists()) return refusedFolder(info, u"папката липсва"_s, "it does not exist");
  if (!info.isDir()) return refusedFolder(info, u"това не е папка"_s, "it is no folder");
  // Writing needs the right to write into the folder and to pass through
  // it; a drop-box folder (1733) grants both without the right to read.
  if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
    return refusedFolder(info, u"няма право на запис в папката"_s, std::strerror(errno));
  // Empty means results can be written here.
  return {};
}

QString shownPlace(const QString &place) {
  return HandInAddress::isAddress(place) ? HandInAddress(place).shown() : QDir::toNativeSeparators(place);
}

QList<Problem> problemsOf(const Content &quiz, const QString &labFolder) {
  QList<Problem> problems;
  // When the lab sets a folder, the quiz's own hand-in folder is not checked at all.
  if (!quiz.handInFolder.isEmpty() && labFolder.isEmpty()) {
    const QString problem = folderProblem(quiz.handInFolder);
    const QString place = shownPlace(quiz.handInFolder);
    if (problem.isEmpty()) {
      // nothing stands in the way
    } else if (HandInAddress::isAddress(quiz.handInFolder)) {
      // An address can only be corrected on its line. A folder may also be created, so its message
      // offers both.
      problems << Problem{quiz.handInLine,
                          u"Адресът за предаване „%1“ не става: %2. Поправете реда „Предаване“."_s.arg(place, problem)};
    } else {
      problems << Problem{quiz.handInLine,
                          u"Папката за предаване „%1“ не става: %2. Създайте я или поправете реда "
                          "„Предаване“."_s.arg(place, problem)};
    }
  }
  // The first check needs a hand-in folder and nowhereToGo needs none, so the list holds at most
  // one problem.
  if (const std::optional<Problem> problem = nowhereToGo(quiz, labFolder)) problems << *problem;
  return problems;
}

QList<Problem> notesOf(const Content &quiz) {
  if (!HandInAddress::isAddress(quiz.handInFolder)) return {};
  const HandInAddress address(quiz.handInFolder);
  // An invalid address gives no note here; problemsOf reports it through folderProblem.
  if (!address.isValid() || !address.sendsPasswordInClear()) return {};
  return {Problem{quiz.handInLine,
                  u"Паролата в адреса за предаване „%1“ ще минава по мрежата некриптирана (http://): "
                  "всеки по пътя може да я прочете. Използвайте адрес с https://."_s.arg(address.shown())}};
}

std::optional<Problem> nowhereToGo(const Content &quiz, const QString &labFolder) {
  // Any one place suffices. For example, with feedback "без", no quiz folder and a lab folder set,
  // nothing is returned.
  if (quiz.settings.feedback != Feedback::None || !quiz.handInFolder.isEmpty() || !labFolder.isEmpty())
    return std::nullopt;
  // There is no hand-in line to point at, so the problem stands on the feedback line.
  return Problem{quiz.settings.feedbackLine,
                 u"При обратна връзка „без“ ученикът не вижда резултата си, затова тестът трябва да се предава: "
                 "добавете ред „Предаване“ с папката за резултатите."_s};
}

}  // namespace HandInCheck
