/*
 * Builds the Wendor window from the layout table and links it to a BackpropRun. The constructor
 * creates the controls, connects them, offers the optional extras such as hidden-neuron lines,
 * pacing and recording, then attaches the run's inputs and outputs and initialises the network.
 * From then on the slots forward to the run by two routes: InitNet goes through RunAction and
 * Train through RunTraining.
 */
#include "multilayer/ui/wendor_form.h"

#include <QLabel>
#include <string_view>

#include "common/core/progress_text.h"
#include "common/ui/adapters/locale_watcher.h"
#include "common/ui/adapters/run_progress.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/layout/wendor_layout.h"
#include "multilayer/ui/wendor_legend.h"

namespace wendor {

namespace {
// Every control stands where the window's layout table puts it.
constexpr const layout::Control& Row(std::string_view name) {
  // The constructor takes positions from the entry found, and the hint too for btnInfo, so the
  // names passed in must be spelled as in the table.
  return layout::Find(layout::wendor::Controls, name);
}
constexpr const layout::Window& Layout = layout::wendor::WendorWindow;
}  // namespace

// Initialisation follows the header's declaration order, not this list. Panel1 and Panel2 must
// stay declared before imgL and imgR, which call View() on them, and the edit fields before the
// LineEditText members that bind them; otherwise an initialiser would read an unset pointer.
TpForm::TpForm(BackpropRun& run)
    // The run counts learning steps.
    : DemoForm(QString::fromUtf8(Layout.caption), QSize(Layout.clientWidth, Layout.clientHeight),
               QString::fromUtf8(StepsUnit.data(), StepsUnit.size())),
      Panel1(AddPlot(Row("Panel1"), Row("imgL"), QStringLiteral("Próbki"))),
      imgL(Panel1->View()),
      Panel2(AddPlot(Row("Panel2"), Row("imgR"), QStringLiteral("Mapa decyzyjna"))),
      imgR(Panel2->View()),
      Label1(AddLabel(Row("Label1"))),
      Label3(AddLabel(Row("Label3"))),
      Label2(AddLabel(Row("Label2"))),
      edtN(AddField(Row("edtN"))),
      edtEpoch(AddField(Row("edtEpoch"))),
      edtIterCount(AddField(Row("edtIterCount"))),
      btnRun(AddRunButton(GeometryOf(Row("btnRun")))),
      btnReset(AddResetButton(GeometryOf(Row("btnReset")))),
      btnInfo(AddInfoButton(GeometryOf(Row("btnInfo")), Row("btnInfo").hint)),
      btnClose(AddCloseButton(GeometryOf(Row("btnClose")))),
      run_(run),
      state_(run),
      figures_(run, Locale().Separator()),
      sample_(run, Locale().Separator()),
      neuronField_(*edtN),
      epochField_(*edtEpoch),
      iterationField_(*edtIterCount),
      hiddenLines_(run) {
  move(223, 146);
  // The iteration total comes second, before the epoch size to its left.
  setTabOrder(edtN, edtIterCount);
  setTabOrder(edtIterCount, edtEpoch);
  edtN->setFocus();
  NameByLabel(edtN, Label1);
  NameByLabel(edtEpoch, Label3);
  NameByLabel(edtIterCount, Label2);
  ConnectHandlers();
  OfferPlotMenus(state_);
  OfferSafeColours(run_.SafeColours(), [this](bool on) { run_.SetSafeColours(on); });
  // The overlay is tied to imgR, the decision map, whereas pacing below works with imgL, the
  // samples.
  OfferHiddenNeurons(*this, *imgR, hiddenLines_);
  OfferExplanations(WendorLegend(), figures_);
  OfferPacing(sample_, *imgL);
  OfferRecording();
  // Follows the pointer from Explanations() directly, so the explanations window has to exist by
  // this point.
  Explanations()->ShowCurves(state_.Curves());
  SpeakFigures(figures_);
  // Passes addresses of this form's members and of its plots' rasters, so the run may use them
  // only while the form lives. It has to precede FormCreate, whose InitNet is the first work the
  // run does for this window.
  run_.Attach({&neuronField_, &epochField_, &iterationField_, &imgL->Raster(), &imgR->Raster(),
               &notices_, &Progress()});
  FormCreate();
}

// Six signals end in Train through four slots: the two plots share imgLClick, and edtEpoch shares
// edtIterCountKeyPress with edtIterCount.
void TpForm::ConnectHandlers() {
  connect(imgL, &PlotView::clicked, this, &TpForm::imgLClick);
  connect(imgR, &PlotView::clicked, this, &TpForm::imgLClick);
  connect(edtN, &EditField::enterPressed, this, &TpForm::edtNKeyPress);
  connect(edtEpoch, &EditField::enterPressed, this, &TpForm::edtIterCountKeyPress);
  connect(edtIterCount, &EditField::enterPressed, this, &TpForm::edtIterCountKeyPress);
  connect(btnRun, &IconButton::clicked, this, &TpForm::btnRunClick);
  connect(btnReset, &IconButton::clicked, this, &TpForm::btnResetClick);
  connect(btnInfo, &IconButton::clicked, this, &TpForm::btnInfoClick);
  connect(btnClose, &IconButton::clicked, this, &TpForm::btnCloseClick);
}

void TpForm::FormCreate() {
  RunAction([this] { run_.InitNet(); });
}

// A new way to start training belongs in RunTraining as here, not in RunAction, which this form
// keeps for InitNet.
void TpForm::btnRunClick() {
  RunTraining([this] { run_.Train(); });
}

void TpForm::btnResetClick() {
  RunAction([this] { run_.InitNet(); });
}

void TpForm::btnInfoClick() { OpenAboutBox(QString::fromUtf8(Layout.aboutCaption), AboutText); }

void TpForm::btnCloseClick() { close(); }

void TpForm::imgLClick() {
  RunTraining([this] { run_.Train(); });
}

void TpForm::edtNKeyPress() {
  RunTraining([this] { run_.Train(); });
}

void TpForm::edtIterCountKeyPress() {
  RunTraining([this] { run_.Train(); });
}

}  // namespace wendor
