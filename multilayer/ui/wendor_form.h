#pragma once

#include "common/ui/adapters/demo_io.h"
#include "common/ui/form/demo_form.h"
#include "multilayer/core/backprop_figures.h"
#include "multilayer/core/backprop_sample_figures.h"
#include "multilayer/core/backprop_state.h"
#include "multilayer/layout/wendor_layout.h"
#include "multilayer/ui/hidden_neurons.h"

class BackpropRun;
class BevelledFrame;
class EditField;
class IconButton;
class PlotView;
class QLabel;

namespace wendor {

// Wendor's main window: the samples and the decision map side by side, the
// neuron-count, epoch-size and iteration fields and the four buttons. It
// holds only its controls; the network and the run's state are the run's.
class TpForm final : public DemoForm {
 public:
  // The about box's label in this program.
  static inline const QString AboutText =
      QString::fromUtf8(layout::wendor::WendorWindow.aboutLabel);
  // This program's wording of the info button's hint.
  static constexpr const char* InfoHint = layout::Find(layout::wendor::Controls, "btnInfo").hint;

  // Builds the controls, hands them to the run and runs FormCreate.
  explicit TpForm(BackpropRun& run);

  BevelledFrame* Panel1;
  PlotView* imgL;
  BevelledFrame* Panel2;
  PlotView* imgR;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label2;
  EditField* edtN;
  EditField* edtEpoch;
  EditField* edtIterCount;
  IconButton* btnRun;
  IconButton* btnReset;
  IconButton* btnInfo;
  IconButton* btnClose;

  void FormCreate();
  void btnRunClick();
  void btnResetClick();
  void btnInfoClick();
  void btnCloseClick();
  void imgLClick();  // both plots
  void edtNKeyPress();
  void edtIterCountKeyPress();  // edtEpoch and edtIterCount

 private:
  void ConnectHandlers();

  BackpropRun& run_;
  BackpropState state_;
  BackpropFigures figures_;
  BackpropSampleFigures sample_;
  LineEditText neuronField_;
  LineEditText epochField_;
  LineEditText iterationField_;
  NoticeBox notices_;
  HiddenNeuronLinesOverlay hiddenLines_;
};

}  // namespace wendor
