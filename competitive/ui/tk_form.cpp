/*
 * Builds the main window and turns its clicks, Enter keys and buttons into calls on
 * CompetitiveDemo, which does the training and drawing. The constructor lays out the controls,
 * connects them, hands the demo its fields, rasters, notices and progress, and only then runs the
 * start-up action. Each later action on the demo goes through RunAction, while the about box and
 * closing do not touch it.
 */
#include "competitive/ui/tk_form.h"

#include <QLabel>

#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/adapters/locale_watcher.h"
#include "common/ui/adapters/run_progress.h"
#include "competitive/core/competitive_demo.h"
#include "competitive/ui/mureth_legend.h"

namespace mureth {

namespace {
// The five buttons share this top edge; the test table repeats the number.
constexpr int ButtonTop = 317;
}  // namespace

// Members are initialised in the order of their declaration, not of this list, so the header must
// declare Panel1 before imgL and each edit field before the adapter that wraps it.
TkForm::TkForm(CompetitiveDemo& demo)
    : DemoForm(QStringLiteral("Sieć Kohonena"), QSize(625, 353)),
      Panel1(AddPlot("Panel1", "imgL", QPoint(6, 7), QStringLiteral("Ślady prototypów"))),
      imgL(Panel1->View()),
      Panel2(AddPlot("Panel2", "imgR", QPoint(316, 7), QStringLiteral("Wykres Voronoia"))),
      imgR(Panel2->View()),
      Label1(AddLabel("Label1", QRect(7, LabelTop, 81, 13), QStringLiteral("Rozmiar epoki"), 12)),
      Label2(AddLabel("Label2", QRect(103, LabelTop, 65, 13), QStringLiteral("Liczba klas"), 11)),
      edtNLoop(AddField("edtNLoop", QPoint(6, FieldTop), 82)),
      edtNClass(AddField("edtNClass", QPoint(104, FieldTop), 63)),
      btnRun(AddRunButton(QRect(281, ButtonTop, 29, 33))),
      SpeedButton1(AddVoronoiButton(QRect(316, ButtonTop, 29, 33))),
      btnReset(AddResetButton(QRect(516, ButtonTop, 38, 33))),
      btnInfo(AddInfoButton(QRect(554, ButtonTop, 33, 33))),
      btnClose(AddCloseButton(QRect(587, ButtonTop, 33, 33))),
      demo_(demo),
      state_(demo),
      figures_(demo.Layer(), Locale().Separator()),
      marks_(demo.Layer()),
      epochField_(*edtNLoop),
      classField_(*edtNClass) {
  CentreOnDesktopWhenShown();
  setTabOrder(edtNLoop, edtNClass);
  edtNLoop->setFocus();
  // The fields take their accessible names from the labels, and the test table expects those same
  // texts.
  NameByLabel(edtNLoop, Label1);
  NameByLabel(edtNClass, Label2);
  ConnectHandlers();
  OfferPlotMenus(state_);
  // The menu item starts from the demo's present choice, which may already be on from the program
  // options, and each switch is written back to the demo.
  OfferSafeColours(demo_.SafeColours(), [this](bool on) { demo_.SetSafeColours(on); });
  OfferExplanations(MurethLegend(), figures_);
  SpeakFigures(figures_);
  // A huge epoch draws nothing for minutes: the prototypes show where they
  // stand at each refresh of the box.
  MarkDuringLongRuns(*imgL, marks_);
  // The demo receives pointers into this form, so it must not use them once the form is gone. This
  // has to precede FormCreate, whose start-up reset needs the fields and panels.
  demo_.Attach({&epochField_, &classField_, &imgL->Raster(), &imgR->Raster(), &notices_,
                &Progress()});
  FormCreate();
}

void TkForm::ConnectHandlers() {
  connect(imgL, &PlotView::clicked, this, &TkForm::imgLClick);
  // Both plots share one handler, so a click on the map trains too and does not repaint it.
  connect(imgR, &PlotView::clicked, this, &TkForm::imgLClick);
  connect(edtNLoop, &EditField::enterPressed, this, &TkForm::edtNLoopKeyPress);
  // enterPressed stands for both Return and the keypad's Enter.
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
  RunAction([this] { demo_.Train(); });
}

void TkForm::edtNLoopKeyPress() {
  RunAction([this] { demo_.Train(); });
}

// A new class count takes effect with fresh prototypes: reset, then train.
void TkForm::edtNClassKeyPress() {
  // InitNet reads the fields first and replaces a bad text, so Train then finds a good one and the
  // user is told once: abc brings one message, becomes 9, and the run uses 9.
  RunAction([this] {
    demo_.InitNet();
    demo_.Train();
  });
}

void TkForm::btnRunClick() {
  RunAction([this] { demo_.Train(); });
}

// The map shows the prototypes as they stand at this click; later runs leave it as it is until the
// next click or a reset.
void TkForm::SpeedButton1Click() {
  RunAction([this] { demo_.DrawVoronoi(); });
}

// Places fresh prototypes and clears both panels without training; the palette is kept.
void TkForm::btnResetClick() {
  RunAction([this] { demo_.InitNet(); });
}

void TkForm::btnInfoClick() {
  OpenAboutBox(AboutCaption, AboutText);
}

void TkForm::btnCloseClick() { close(); }

}  // namespace mureth
