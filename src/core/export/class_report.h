// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <functional>

#include "core/classwork/class_summary.h"
#include "core/classwork/item_analysis.h"
#include "core/classwork/quiz_statistics.h"
#include "core/export/class_table.h"

class QPagedPaintDevice;
class QPainter;
class ClassResults;

// The class's results laid out for paper, landscape A4, painted rather
// than typeset so that nothing breaks inside a word, in one size of type
// for every table. A class of about 30 on a test of about 12 items takes
// two pages:
// - the overview: the test, the class, who handed in and who did not,
//   the test's figures in words, a chart of the marks (of percent bands
//   without marks), the items with their share right, discrimination and
//   commonest wrong meaning, those to go over again hatched, and what the
//   teacher should look at, learner by learner;
// - the table, with the columns paper needs (№, learner, attempt, right,
//   percent, mark, one per item), its headings on every page and its
//   items in bands that fit the width, ДА and НЕ told apart by colour and
//   by pattern.
// What does not fit the overview follows it. Every page ends with
// "стр. N от M".
class ClassReport {
 public:
  // `table` is the results' table in the order the teacher sorted it.
  ClassReport(const ClassResults &results, ClassTable table);

  // Paints the report on `device`, a printer or a PDF writer set to
  // landscape A4; the number of pages.
  int paint(QPagedPaintDevice &device) const;
  // The report as a PDF file's bytes.
  QByteArray pdf() const;

  // A band of bars in the chart of marks or percents: its label and how
  // many learners stand in it.
  struct Bar {
    QString label;
    int learners = 0;
  };
  // The marks 2 to 6 when the quiz has a scale, else five percent bands.
  QList<Bar> distribution() const;

 private:
  class Painter;
  using Page = std::function<void(Painter &)>;
  // The pages, measured as `painter` will draw them.
  QList<Page> pages(const Painter &painter) const;
  // The overview's head, its height; drawn when `painter` is given.
  double drawHead(const Painter &measure, Painter *painter) const;
  void addOverview(QList<Page> &pages, const Painter &painter) const;
  void addTable(QList<Page> &pages, const Painter &painter) const;
  struct Band;
  QList<Band> bandsOf(const Painter &painter) const;
  void drawItems(Painter &painter, double x, double top, qsizetype from, qsizetype to) const;
  void drawFlags(Painter &painter, double top, qsizetype from, qsizetype to) const;
  void drawTableRows(Painter &painter, const Band &band, qsizetype from, qsizetype to, double top) const;
  // ДА on green, НЕ bold on red over a dotted ground a black-and-white
  // printer keeps grey, — plain.
  static void drawMark(Painter &painter, const QRectF &box, const QString &mark, const QFont &font, const QFont &bold);
  static void drawDistribution(Painter &painter, const QList<Bar> &bars, const QRectF &box, bool marks);

  ClassTable m_table;
  ClassSummary m_summary;
  QList<ItemFindings> m_findings;
  QList<QuizFigure> m_figures;
  // "Ана Петрова: времето изтече", for each learner's row with flags.
  QStringList m_flags;
  // The table's columns on paper, by their place in the table.
  QList<int> m_paperColumns;
  QList<int> m_percents;  // each learner's counting percent
  QString m_classes;
  QString m_dates;
};
