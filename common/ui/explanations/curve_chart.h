#pragma once

#include <QChartView>
#include <QList>

class LearningCurves;
class QLineSeries;
class QValueAxis;

// The chart of a demo's learning curves: one line per series over a shared
// x axis, with the axes' titles the core gives. It draws what the curves
// hold when Refresh() asks; its texts follow the widget's font, so a zoomed
// window scales them with the rest.
class CurveChart final : public QChartView {
 public:
  // `curves` must outlive the chart.
  CurveChart(const LearningCurves& curves, QWidget* parent);

  // Shows the curves' points as they stand now.
  void Refresh();

  // The lines, in the order of the curves' series.
  const QList<QLineSeries*>& Lines() const { return lines_; }
  QValueAxis* AxisX() const { return axisX_; }
  QValueAxis* AxisY() const { return axisY_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ApplyFont();

  const LearningCurves& curves_;
  QList<QLineSeries*> lines_;
  QValueAxis* axisX_;
  QValueAxis* axisY_;
};
