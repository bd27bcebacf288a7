#pragma once

#include "common/ui/adapters/demo_io.h"
#include "common/ui/form/demo_form.h"
#include "perceptron/core/perceptron_figures.h"
#include "perceptron/core/perceptron_sample_figures.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/layout/tarsil_layout.h"

class BevelledFrame;
class EditField;
class IconButton;
class PerceptronTrainer;
class PlotView;
class QLabel;
class QPlainTextEdit;

namespace tarsil {

// Tarsil's main window: the plot, the epoch-size and learning-rate fields,
// the report memo and the four buttons. It holds only its controls; the
// perceptron's state is the trainer's.
class TpForm final : public DemoForm {
 public:
  // The about box's label in this program.
  static inline const QString AboutText =
      QString::fromUtf8(layout::tarsil::TarsilWindow.aboutLabel);

  // Builds the controls, hands them to the trainer and runs FormCreate.
  explicit TpForm(PerceptronTrainer& trainer);

  BevelledFrame* Panel1;
  PlotView* img;
  QPlainTextEdit* Memo1;
  EditField* edtNLoop;
  EditField* edtEta;
  QLabel* Label1;
  QLabel* Label2;
  IconButton* btnClose;
  IconButton* btnInfo;
  IconButton* btnReset;
  IconButton* btnRun;

  void FormCreate();
  void imgClick();
  void edtNLoopKeyPress();
  void edtEtaKeyPress();
  void btnRunClick();
  void btnResetClick();
  void btnInfoClick();
  void btnCloseClick();

 private:
  QPlainTextEdit* AddMemo();
  void ConnectHandlers();

  PerceptronTrainer& trainer_;
  PerceptronState state_;
  PerceptronFigures figures_;
  PerceptronSampleFigures sample_;
  LineEditText epochField_;
  LineEditText rateField_;
  MemoLines report_;
  NoticeBox notices_;
};

}  // namespace tarsil
