#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "common/core/plot_panel.h"

// Shows a PlotPanel raster one to one, crisp at any device pixel ratio, and
// reports clicks. The panel never refreshes the screen itself: the window
// calls Refresh() once its action has drawn.
class PlotView final : public QWidget {
  Q_OBJECT

 public:
  // Shows `panel` when given, else a panel of its own.
  explicit PlotView(QWidget* parent, PlotPanel* panel = nullptr);
  ~PlotView() override;

  PlotPanel& Raster() { return *panel_; }
  const PlotPanel& Raster() const { return *panel_; }
  void Refresh() { update(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::unique_ptr<PlotPanel> ownPanel_;
  PlotPanel* panel_;
  QImage frame_;  // the raster in Qt's pixel order, reused for every paint
  bool leftPressed_ = false;
};
