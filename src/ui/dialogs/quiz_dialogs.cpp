// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/quiz_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "core/readers/quiz_file_formats.h"
#include "ui/dialogs/error_window.h"
#include "ui/dialogs/learner_name_dialog.h"
#include "ui/dialogs/question_chooser.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Qt's own file dialog, which speaks Bulgarian through Qt's translations
// whatever the system's language; a desktop's native one would follow the
// system's, which on a lab machine is often English.
constexpr QFileDialog::Options kOwnDialog = QFileDialog::DontUseNativeDialog;

// `folder` is only the directory the dialog opens in; the learner cancelling gives an empty
// string.
QString askQuizFilePath(QWidget *parent, const QString &folder) {
  return QFileDialog::getOpenFileName(parent, u"Отвори тест"_s, folder, QuizFileFormats::dialogFilter(), nullptr,
                                      kOwnDialog);
}

// A cancelled chooser maps to -1, so callers get a single int; chosen() is read only when the
// dialog was accepted.
int askQuestion(QWidget *parent, const QStringList &names) {
  QuestionChooser chooser(names, parent);
  return chooser.exec() == QDialog::Accepted ? chooser.chosen() : -1;
}

// Blocks until the learner closes the error window.
void showFileProblems(QWidget *parent, const QStringList &problems) {
  ErrorWindow window(problems, parent);
  window.exec();
}

// The buttons are added by hand to carry their own captions; "Не" is the default, so Enter keeps
// the pairs, and the answer is true only when "Да" itself was clicked.
bool askDroppingPairs(QWidget *parent) {
  QMessageBox box(QMessageBox::Question, u"Zorva"_s,
                  u"Записаните двойки още не са оценени и ще се загубят. Да продължа ли?"_s, QMessageBox::NoButton,
                  parent);
  QAbstractButton *yes = box.addButton(u"Да"_s, QMessageBox::YesRole);
  box.setDefaultButton(box.addButton(u"Не"_s, QMessageBox::NoRole));
  box.exec();
  return box.clickedButton() == yes;
}

// `before` fills the fields only when given; a cancelled dialog gives nullopt, an accepted one
// whatever learnerName() reads from it.
std::optional<LearnerName> askLearnerName(QWidget *parent, const std::optional<LearnerName> &before,
                                          const ClassList &classList) {
  LearnerNameDialog dialog(parent, classList);
  if (before) dialog.setLearnerName(*before);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.learnerName();
}

// Only PDF files are offered; unlike askTableSavePath, no default ending is set here.
QString askSavePath(QWidget *parent, const QString &proposed) {
  return QFileDialog::getSaveFileName(parent, u"Запази резултата"_s, proposed, u"PDF (*.pdf)"_s, nullptr, kOwnDialog);
}

// The dialog writes the learner's choices into `printer`, which the caller then prints with; false
// when cancelled.
bool askPrinter(QWidget *parent, QPrinter &printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void showWarning(QWidget *parent, const QString &message) { QMessageBox::warning(parent, u"Zorva"_s, message); }

// An empty starting folder leaves the start to the dialog; only folders are listed, and cancelling
// gives an empty string.
QString askResultsFolder(QWidget *parent) {
  return QFileDialog::getExistingDirectory(parent, u"Папка с резултати на класа"_s, QString(),
                                           kOwnDialog | QFileDialog::ShowDirsOnly);
}

// getText gives a null string on cancel; trimming drops spaces around a pasted address, so an
// address of blanks comes back empty too.
QString askResultsAddress(QWidget *parent) {
  return QInputDialog::getText(parent, u"Отвори адрес"_s,
                               u"Адрес на папката с резултати в облака (WebDAV), например\n"
                               "https://облак.училище.bg/remote.php/dav/files/учител/Резултати 7б/"_s)
      .trimmed();
}

// Qt's dialog adds the default ending before it asks about replacing a
// file, so the ending follows the format chosen as it changes.
QString askTableSavePath(QWidget *parent, const QString &title, const QString &proposed, const QStringList &formats) {
  // Built by hand instead of through getSaveFileName, because the default ending must change with
  // the chosen filter.
  QFileDialog dialog(parent, title, proposed);
  dialog.setOptions(kOwnDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(formats);
  // Compared in lower case: a proposed "Клас.ODS" selects "Таблица ODS (*.ods)". With no match the
  // dialog's first filter stays selected; with several matches the last one wins.
  const QString proposedSuffix = QFileInfo(proposed).suffix().toLower();
  for (const QString &format : formats)
    if (QuizDialogs::suffixOf(format) == proposedSuffix) dialog.selectNameFilter(format);
  // A filter without "*." gives an empty suffix, so nothing is added to a name typed without an
  // ending.
  dialog.setDefaultSuffix(QuizDialogs::suffixOf(dialog.selectedNameFilter()));
  // The dialog is both the sender and the context, so the connection ends with the dialog and the
  // lambda never outlives it.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString &format) { dialog.setDefaultSuffix(QuizDialogs::suffixOf(format)); });
  // Cancelling, or closing with no file selected, gives an empty string; otherwise the first
  // selected file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

// "Затвори" is the default, so Enter only closes; true only when "Запази другаде…" was clicked.
bool askSavingElsewhere(QWidget *parent, const QString &message) {
  QMessageBox box(QMessageBox::Warning, u"Zorva"_s, message, QMessageBox::NoButton, parent);
  QAbstractButton *elsewhere = box.addButton(u"Запази другаде…"_s, QMessageBox::AcceptRole);
  box.setDefaultButton(box.addButton(u"Затвори"_s, QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == elsewhere;
}

// "Остани" is the default, so Enter never leaves by accident; only a click on "Изход" returns
// true.
bool askExitWithoutHandIn(QWidget *parent) {
  QMessageBox box(QMessageBox::Warning, u"Zorva"_s, u"Резултатът не е предаден и ще се загуби. Да изляза ли все пак?"_s,
                  QMessageBox::NoButton, parent);
  QAbstractButton *yes = box.addButton(u"Изход"_s, QMessageBox::DestructiveRole);
  box.setDefaultButton(box.addButton(u"Остани"_s, QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace

// The initialisation goes by position, so this order must follow the order of the struct's
// members: the tenth, askTableSavePath, lands in tableSavePath.
QuizDialogs QuizDialogs::standard() {
  return QuizDialogs{askQuizFilePath,    askQuestion,          showFileProblems, askDroppingPairs, askLearnerName,
                     askSavePath,        askPrinter,           showWarning,      askResultsFolder, askTableSavePath,
                     askSavingElsewhere, askExitWithoutHandIn, askResultsAddress};
}

QString QuizDialogs::suffixOf(const QString &format) {
  // The last "*." counts, so "Таблица (*.ods *.xlsx)" gives "xlsx".
  const qsizetype star = format.lastIndexOf(u"*."_s);
  // mid skips the two characters of "*." and chopped drops the closing parenthesis: "Таблица ODS
  // (*.ods)" becomes "ods)", then "ods". No "*." gives an empty string. The case is kept as
  // written.
  return star < 0 ? QString() : format.mid(star + 2).chopped(1);
}
