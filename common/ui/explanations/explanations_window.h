#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "common/layout/explanations_layout.h"

class CurveChart;
class LearningCurves;
class LearningFigures;
class QMenu;
class QTableWidget;
class QTextBrowser;

// The window "Objaśnienia": the program's legend (what every mark, colour,
// line and field means) above its live figures of learning. It is not
// modal and leaves the main window alone: it opens beside it without taking
// the focus, and its Escape and close button close only itself. The main
// window keeps one; opening it again raises that one.
class ExplanationsWindow final : public QWidget {
 public:
  static constexpr const char* Caption = "Objaśnienia";
  static constexpr const char* MenuText = "Objaśnienia…";
  // Between the two windows' frames, or as much as a window manager's frame
  // reaches past what it draws, when that is more.
  static constexpr int Gap = layout::explanations::Gap;
  static inline const QSize DefaultSize{layout::explanations::Width, layout::explanations::Height};
  // The smallest frame still worth reading beside the main window.
  static inline const QSize SmallestFrame{layout::explanations::SmallestWidth,
                                          layout::explanations::SmallestHeight};
  // How long after opening an activation counts as the platform's own
  // and goes back to the main window (a click in the window ends it).
  static constexpr int HandBackFor = 300;  // ms

  // A window of `mainWindow`; `figures` must outlive it.
  ExplanationsWindow(QWidget& mainWindow, const QString& legendHtml,
                     const LearningFigures& figures);

  // Shows the window beside the main window the first time, or raises it.
  void Open();
  // Opens the window as Open() does; when it is open already, gives it the
  // keyboard instead, so that it can be read and closed without a mouse.
  void OpenOrEnter();
  // Shows the figures as they stand now; only while the window is open.
  void Refresh();
  // Puts `part` above the legend, growing by `stretch` as the legend by 3.
  void AddOnTop(QWidget* part, int stretch);
  // Adds the item that opens this window to a plot's context menu.
  void AddTo(QMenu& menu);
  // A chart of `curves` between the legend and the figures, refreshed with
  // them; `curves` must outlive the window.
  void ShowCurves(const LearningCurves& curves);

  // Where a frame of `size` goes beside `mainFrame` on `desktop`, `gap`
  // apart: to its right, else its left, else below, else above; else
  // narrower or lower (down to SmallestFrame) on the side that leaves it
  // the most room; else over the main window, whole on the desktop, where
  // it covers the least of `plots` (the plots' bounds on the screen; the
  // whole main window when null), and as large as it can be there.
  static QRect PlaceBeside(QRect mainFrame, QSize size, QRect desktop, int gap = Gap,
                           QRect plots = {});

  QTableWidget* FigureTable() const { return figureTable_; }
  QTextBrowser* Legend() const { return legend_; }
  CurveChart* Chart() const { return chart_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The figure labels' column, where the window is wide enough.
  static constexpr int LabelColumn = 190;

  void PlaceBesideMainWindow();
  void Fill();

  QWidget& mainWindow_;
  const LearningFigures& figures_;
  QTextBrowser* legend_;
  QTableWidget* figureTable_;
  CurveChart* chart_ = nullptr;
  bool placed_ = false;
  bool handBack_ = false;
  bool raiseWhenExposed_ = false;
};
