#pragma once

#include "common/ui/adapters/demo_io.h"
#include "common/ui/form/demo_form.h"
#include "competitive/core/competitive_figures.h"
#include "competitive/core/competitive_sample_figures.h"
#include "competitive/core/competitive_state.h"
#include "competitive/core/prototype_marks.h"
#include "competitive/layout/mureth_layout.h"

class BevelledFrame;
class CompetitiveDemo;
class EditField;
class IconButton;
class PlotView;
class QLabel;

namespace mureth {

// Mureth's main window: the prototype trails and the Voronoi map side by
// side, the epoch-size and class-count fields and the five buttons. It
// holds only its controls; the prototypes and the palette are the demo's.
class TkForm final : public DemoForm {
 public:
  // The about box's caption and label in this program.
  static inline const QString AboutCaption =
      QString::fromUtf8(layout::mureth::MurethWindow.aboutCaption);
  static inline const QString AboutText =
      QString::fromUtf8(layout::mureth::MurethWindow.aboutLabel);

  // Builds the controls, hands them to the demo and runs FormCreate.
  explicit TkForm(CompetitiveDemo& demo);

  BevelledFrame* Panel1;
  PlotView* imgL;
  BevelledFrame* Panel2;
  PlotView* imgR;
  QLabel* Label1;
  QLabel* Label2;
  EditField* edtNLoop;
  EditField* edtNClass;
  IconButton* btnRun;
  IconButton* SpeedButton1;
  IconButton* btnReset;
  IconButton* btnInfo;
  IconButton* btnClose;

  void FormCreate();
  void imgLClick();  // both plots
  void edtNLoopKeyPress();
  void edtNClassKeyPress();
  void btnRunClick();
  void SpeedButton1Click();
  void btnResetClick();
  void btnInfoClick();
  void btnCloseClick();

 private:
  void ConnectHandlers();

  CompetitiveDemo& demo_;
  CompetitiveState state_;
  CompetitiveFigures figures_;
  CompetitiveSampleFigures sample_;
  PrototypeMarks marks_;
  LineEditText epochField_;
  LineEditText classField_;
  NoticeBox notices_;
};

}  // namespace mureth
