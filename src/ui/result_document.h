#pragma once

#include <QString>

#include "core/session/learner_name.h"
#include "core/session/quiz_result.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// The learner's result on paper: the quiz's title, the learner's name, the
// date, the grade, a note when the hint was used, and a row per item with
// its phrase, the meaning paired with it, ДА or НЕ and the right meaning.
// The same pages go into a PDF file and to a printer.
class ResultDocument {
 public:
  ResultDocument(QuizResult result, LearnerName learner);

  // "<title> – <name> – <date>.pdf", with no character a file name may not
  // hold.
  QString fileName() const;
  // The document's title in the file's information, which file managers
  // show: quiz, learner and grade.
  QString documentTitle() const;

  // Writes the pages as a PDF file; false when the file cannot be written.
  bool writePdf(const QString &path) const;
  void print(QPrinter &printer) const;

 private:
  void paint(QPagedPaintDevice &device) const;
  QByteArray xmpMetadata() const;

  QuizResult m_result;
  LearnerName m_learner;
};
