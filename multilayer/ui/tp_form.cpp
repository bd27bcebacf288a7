/*
 * Builds a fixed-layout window around a BackpropRun and turns clicks and Enter presses into calls
 * on it. The constructor places the controls, wires their signals, attaches the fields, plot
 * rasters and progress display to the run, and lets FormCreate initialise the network. After that
 * the slots only forward: reset asks for InitNet, while the run button, both plots and the three
 * fields ask for Train, in each case through RunAction.
 */
#include "multilayer/ui/tp_form.h"

#include <QLabel>

#include "common/core/progress_text.h"
#include "common/ui/adapters/run_progress.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/adapters/locale_watcher.h"
#include "multilayer/core/backprop_run.h"
#include "multilayer/ui/wendor_legend.h"

namespace wendor {

namespace {
// The four 33-pixel buttons share this top edge and touch each other: they start at 487, 520, 553
// and 586, so the last ends at 619, 6 pixels short of the 625-pixel width.
constexpr int ButtonTop = 319;
}  // namespace

// Members are initialised in declaration order, whatever the order here, so Panel1 has to be
// declared before imgL, which reads it, and the edit fields before the adapters built on them.
TpForm::TpForm(BackpropRun& run)
    // The run counts learning steps.
    : DemoForm(QStringLiteral("Metoda wstecznej propagacji błędu"), QSize(625, 356),
               QString::fromUtf8(StepsUnit.data(), StepsUnit.size())),
      Panel1(AddPlot("Panel1", "imgL", QPoint(6, 7), QStringLiteral("Próbki"))),
      imgL(Panel1->View()),
      Panel2(AddPlot("Panel2", "imgR", QPoint(315, 7), QStringLiteral("Mapa decyzyjna"))),
      imgR(Panel2->View()),
      Label1(AddLabel("Label1", QRect(7, LabelTop, 97, 13), QStringLiteral("Liczba neuronów"), 12)),
      Label3(AddLabel("Label3", QRect(112, LabelTop, 81, 13), QStringLiteral("Rozmiar epoki"), 12)),
      Label2(AddLabel("Label2", QRect(201, LabelTop, 83, 13), QStringLiteral("Licznik iteracji"), 12)),
      edtN(AddField("edtN", QPoint(6, FieldTop), 99)),
      edtEpoch(AddField("edtEpoch", QPoint(111, FieldTop), 83)),
      edtIterCount(AddField("edtIterCount", QPoint(200, FieldTop), 83)),
      btnRun(AddRunButton(QRect(487, ButtonTop, 33, 33))),
      btnReset(AddResetButton(QRect(520, ButtonTop, 33, 33))),
      btnInfo(AddInfoButton(QRect(553, ButtonTop, 33, 33), InfoHint)),
      btnClose(AddCloseButton(QRect(586, ButtonTop, 33, 33))),
      run_(run),
      state_(run),
      figures_(run, Locale().Separator()),
      neuronField_(*edtN),
      epochField_(*edtEpoch),
      iterationField_(*edtIterCount) {
  move(223, 146);
  // The iteration total comes second, before the epoch size to its left.
  setTabOrder(edtN, edtIterCount);
  // Each call puts its second widget right after its first, so the pairs must follow the chain:
  // edtN, edtIterCount, edtEpoch.
  setTabOrder(edtIterCount, edtEpoch);
  edtN->setFocus();
  NameByLabel(edtN, Label1);
  NameByLabel(edtEpoch, Label3);
  NameByLabel(edtIterCount, Label2);
  ConnectHandlers();
  OfferPlotMenus(state_);
  OfferSafeColours(run_.SafeColours(), [this](bool on) { run_.SetSafeColours(on); });
  OfferExplanations(WendorLegend(), figures_);
  SpeakFigures(figures_);
  // The run receives addresses of members of this form and of its plots' rasters, which are valid
  // only while the form lives. Attaching comes before FormCreate so that the first InitNet already
  // has them.
  run_.Attach({&neuronField_, &epochField_, &iterationField_, &imgL->Raster(), &imgR->Raster(),
               &notices_, &Progress()});
  FormCreate();
}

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

void TpForm::btnRunClick() {
  RunAction([this] { run_.Train(); });
}

// Repeats what FormCreate does at start-up; these two are the form's only requests for InitNet.
void TpForm::btnResetClick() {
  RunAction([this] { run_.InitNet(); });
}

void TpForm::btnInfoClick() {
  OpenAboutBox(QStringLiteral("Według Borkena '87"), AboutText);
}

void TpForm::btnCloseClick() { close(); }

void TpForm::imgLClick() {
  RunAction([this] { run_.Train(); });
}

void TpForm::edtNKeyPress() {
  RunAction([this] { run_.Train(); });
}

void TpForm::edtIterCountKeyPress() {
  RunAction([this] { run_.Train(); });
}

}  // namespace wendor
