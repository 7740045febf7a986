// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "core/export/class_report.h"

// The class's marks (or percent bands) as upright bars with the count
// over each, as the report's first page draws them; Orca reads the
// counts from its accessible description.
class DistributionChart : public QWidget {
 public:
  explicit DistributionChart(QWidget *parent = nullptr);

  void setBars(const QList<ClassReport::Bar> &bars);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QList<ClassReport::Bar> m_bars;
};
