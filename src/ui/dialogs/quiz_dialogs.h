// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/model/class_list.h"
#include "core/session/learner_name.h"

class QPrinter;
class QWidget;

// The questions the quiz window asks the learner in dialogs of their own,
// each a function that a test may replace so that no modal dialog waits for
// an answer. standard() gives the real dialogs; `parent` is the quiz window.
struct QuizDialogs {
  // The quiz file to open, looked for first in `folder` (the last folder
  // used when empty), or empty.
  std::function<QString(QWidget *parent, const QString &folder)> quizFilePath;
  // The row of the chosen question of a file with several, or -1.
  std::function<int(QWidget *parent, const QStringList &names)> chooseQuestion;
  // Why a quiz file cannot be run, one line per problem.
  std::function<void(QWidget *parent, const QStringList &problems)> showProblems;
  // Whether pairs recorded and not yet graded may be dropped.
  std::function<bool(QWidget *parent)> confirmDroppingPairs;
  // Who takes the quiz, starting from what the learner typed before (if
  // anything), picked from the class's list when the quiz has one, or
  // nothing when the learner cancels.
  std::function<std::optional<LearnerName>(QWidget *parent, const std::optional<LearnerName> &before,
                                           const ClassList &classList)>
      learnerName;
  // Where to save the result, starting from `proposed`; empty to cancel.
  std::function<QString(QWidget *parent, const QString &proposed)> savePath;
  // Sets the printer up; false to cancel.
  std::function<bool(QWidget *parent, QPrinter &printer)> setUpPrinter;
  // A message about something that failed.
  std::function<void(QWidget *parent, const QString &message)> warn;
  // The folder of a class's results, or empty.
  std::function<QString(QWidget *parent)> resultsFolder;
  // Where to save a file of the class (its table, grades or report),
  // under the dialog's `title`, starting from `proposed`, in one of
  // `formats` ("Таблица ODS (*.ods)"); a name typed without an ending gets
  // the chosen format's before the dialog asks whether to replace a file.
  // Empty to cancel.
  std::function<QString(QWidget *parent, const QString &title, const QString &proposed, const QStringList &formats)>
      tableSavePath;
  // Why the result could not be written, offering "Запази другаде…"; true
  // when the learner takes the offer.
  std::function<bool(QWidget *parent, const QString &message)> offerSavingElsewhere;
  // Whether the program may end although the result is not handed in.
  std::function<bool(QWidget *parent)> confirmExitWithoutHandIn;
  // The address of a WebDAV folder of a class's results, or empty.
  std::function<QString(QWidget *parent)> resultsAddress;

  static QuizDialogs standard();
  // The ending a format names: "ods" of "Таблица ODS (*.ods)".
  static QString suffixOf(const QString &format);
};
