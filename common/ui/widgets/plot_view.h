#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>
#include <memory>

#include "common/core/plot_panel.h"

class PlotMarks;
class PlotOverlay;

// Shows a PlotPanel raster one to one, crisp at any device pixel ratio, and
// reports clicks. The panel never refreshes the screen itself: the window
// calls Refresh() once its action has drawn.
class PlotView final : public QWidget {
  Q_OBJECT

 public:
  explicit PlotView(QWidget* parent);
  ~PlotView() override;

  PlotPanel& Raster() { return *panel_; }
  const PlotPanel& Raster() const { return *panel_; }
  void Refresh() { update(); }

  // Marks that the view can paint over the raster (small crosses), never
  // into it: pictures taken from the raster stay as they are. `marks` must
  // outlive the view; shown only between ShowMarks(true) and (false).
  void SetMarks(const PlotMarks* marks) { marks_ = marks; }
  void ShowMarks(bool shown);
  // The marks the last paint drew, in raster pixels.
  const QList<QPoint>& MarksShown() const { return marksShown_; }
  // Painted over the raster, under the marks, in the order added; must
  // outlive the view.
  void AddOverlay(const PlotOverlay& overlay) { overlays_.append(&overlay); }
  // The same for the sample a paced run has just taken, painted as rings.
  void SetSampleMarks(const PlotMarks* marks) { sampleMarks_ = marks; }
  void ShowSampleMarks(bool shown);
  const QList<QPoint>& SampleMarksShown() const { return sampleMarksShown_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::unique_ptr<PlotPanel> panel_;  // the view's own raster
  QImage frame_;                      // the raster in Qt's pixel order, reused for every paint
  const PlotMarks* marks_ = nullptr;
  bool marksOn_ = false;
  QList<QPoint> marksShown_;
  QList<const PlotOverlay*> overlays_;
  const PlotMarks* sampleMarks_ = nullptr;
  bool sampleMarksOn_ = false;
  QList<QPoint> sampleMarksShown_;
  bool leftPressed_ = false;
};
