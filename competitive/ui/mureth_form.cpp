/*
 * Builds Mureth's window from the layout table and turns clicks and Enter presses into calls on
 * the demo, which holds the prototypes. The constructor works in a fixed order: controls, signal
 * connections, the menus and extras offered around them, then the demo's fields and rasters
 * through Attach, and FormCreate last. From then on each handler that touches the demo wraps its
 * call in RunTraining or RunAction instead of calling it directly.
 */
#include "competitive/ui/mureth_form.h"

#include <QLabel>
#include <string_view>

#include "common/ui/adapters/locale_watcher.h"
#include "common/ui/adapters/run_progress.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/layout/mureth_layout.h"
#include "competitive/ui/mureth_legend.h"

namespace mureth {

namespace {
// Every control stands where the window's layout table puts it.
constexpr const layout::Control& Row(std::string_view name) {
  return layout::Find(layout::mureth::Controls, name);
}
constexpr const layout::Window& Layout = layout::mureth::MurethWindow;
}  // namespace

// Members are initialised in the order the header declares them, whatever the order here. Panel1
// and Panel2 must therefore stay declared before imgL and imgR, which ask them for their views,
// and both edit fields before epochField_ and classField_, which dereference them.
TkForm::TkForm(CompetitiveDemo& demo)
    : DemoForm(QString::fromUtf8(Layout.caption), QSize(Layout.clientWidth, Layout.clientHeight)),
      Panel1(AddPlot(Row("Panel1"), Row("imgL"), QStringLiteral("Ślady prototypów"))),
      imgL(Panel1->View()),
      Panel2(AddPlot(Row("Panel2"), Row("imgR"), QStringLiteral("Wykres Voronoia"))),
      imgR(Panel2->View()),
      Label1(AddLabel(Row("Label1"))),
      Label2(AddLabel(Row("Label2"))),
      edtNLoop(AddField(Row("edtNLoop"))),
      edtNClass(AddField(Row("edtNClass"))),
      btnRun(AddRunButton(GeometryOf(Row("btnRun")))),
      SpeedButton1(AddVoronoiButton(GeometryOf(Row("SpeedButton1")))),
      btnReset(AddResetButton(GeometryOf(Row("btnReset")))),
      btnInfo(AddInfoButton(GeometryOf(Row("btnInfo")), Row("btnInfo").hint)),
      btnClose(AddCloseButton(GeometryOf(Row("btnClose")))),
      demo_(demo),
      state_(demo),
      figures_(demo, Locale().Separator()),
      sample_(demo, Locale().Separator()),
      marks_(demo.Layer()),
      epochField_(*edtNLoop),
      classField_(*edtNClass) {
  CentreOnDesktopWhenShown();
  setTabOrder(edtNLoop, edtNClass);
  edtNLoop->setFocus();
  NameByLabel(edtNLoop, Label1);
  NameByLabel(edtNClass, Label2);
  ConnectHandlers();
  OfferPlotMenus(state_);
  OfferSafeColours(demo_.SafeColours(), [this](bool on) { demo_.SetSafeColours(on); });
  OfferExplanations(MurethLegend(), figures_);
  OfferPacing(sample_, *imgL);
  OfferRecording();
  Explanations()->ShowCurves(state_.Curves());
  SpeakFigures(figures_);
  // A huge epoch draws nothing for minutes: the prototypes show where they
  // stand at each refresh of the box.
  MarkDuringLongRuns(*imgL, marks_);
  // The demo receives pointers to members of this form and to the rasters of its two views. This
  // has to come before FormCreate, whose start-up in the demo works with them.
  demo_.Attach(
      {&epochField_, &classField_, &imgL->Raster(), &imgR->Raster(), &notices_, &Progress()});
  FormCreate();
}

// Both plots share imgLClick, so a click on the Voronoi map also starts a training run; only
// SpeedButton1 draws the map.
void TkForm::ConnectHandlers() {
  connect(imgL, &PlotView::clicked, this, &TkForm::imgLClick);
  connect(imgR, &PlotView::clicked, this, &TkForm::imgLClick);
  connect(edtNLoop, &EditField::enterPressed, this, &TkForm::edtNLoopKeyPress);
  connect(edtNClass, &EditField::enterPressed, this, &TkForm::edtNClassKeyPress);
  connect(btnRun, &IconButton::clicked, this, &TkForm::btnRunClick);
  connect(SpeedButton1, &IconButton::clicked, this, &TkForm::SpeedButton1Click);
  connect(btnReset, &IconButton::clicked, this, &TkForm::btnResetClick);
  connect(btnInfo, &IconButton::clicked, this, &TkForm::btnInfoClick);
  connect(btnClose, &IconButton::clicked, this, &TkForm::btnCloseClick);
}

void TkForm::FormCreate() {
  RunAction([this] { demo_.FormCreate(); });
}

void TkForm::imgLClick() {
  RunTraining([this] { demo_.Train(); });
}

void TkForm::edtNLoopKeyPress() {
  RunTraining([this] { demo_.Train(); });
}

// A new class count takes effect with fresh prototypes: reset, then train.
void TkForm::edtNClassKeyPress() {
  // Reset and run go through one RunAction as a single step, whereas the handlers that only train
  // use RunTraining.
  RunAction([this] {
    demo_.InitNet();
    demo_.Train();
  });
}

void TkForm::btnRunClick() {
  RunTraining([this] { demo_.Train(); });
}

// Draws the map from the prototypes as they stand and trains nothing.
void TkForm::SpeedButton1Click() {
  RunAction([this] { demo_.DrawVoronoi(); });
}

void TkForm::btnResetClick() {
  RunAction([this] { demo_.InitNet(); });
}

void TkForm::btnInfoClick() { OpenAboutBox(AboutCaption, AboutText); }

void TkForm::btnCloseClick() { close(); }

}  // namespace mureth
