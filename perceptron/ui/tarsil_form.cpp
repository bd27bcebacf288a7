/*
 * Builds the window from its layout table and connects it to the trainer. The constructor creates
 * the controls, wraps the fields and the memo in adapters, attaches these to the trainer and then
 * runs the first reset. From then on the handlers only pass on requests: the trainer itself reads
 * the fields and writes to the plot and the report through the attached objects.
 */
#include "perceptron/ui/tarsil_form.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <string_view>

#include "common/ui/adapters/locale_watcher.h"
#include "common/ui/adapters/run_progress.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/look/fonts.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/report_memo.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/layout/tarsil_layout.h"
#include "perceptron/ui/tarsil_legend.h"

namespace tarsil {

namespace {
// Every control stands where the window's layout table puts it.
constexpr const layout::Control& Row(std::string_view name) {
  return layout::Find(layout::tarsil::Controls, name);
}
constexpr const layout::Window& Layout = layout::tarsil::TarsilWindow;
}  // namespace

// Members are initialised in the order the class declares them, not the order written here. Panel1
// must come before img, which is taken from it, and the controls before the adapters that wrap
// them.
TpForm::TpForm(PerceptronTrainer& trainer)
    : DemoForm(QString::fromUtf8(Layout.caption), QSize(Layout.clientWidth, Layout.clientHeight)),
      Panel1(AddPlot(Row("Panel1"), Row("img"), QStringLiteral("Wykres"))),
      img(Panel1->View()),
      Memo1(AddMemo()),
      edtNLoop(AddField(Row("edtNLoop"))),
      edtEta(AddField(Row("edtEta"))),
      Label1(AddLabel(Row("Label1"))),
      Label2(AddLabel(Row("Label2"))),
      btnClose(AddCloseButton(GeometryOf(Row("btnClose")))),
      btnInfo(AddInfoButton(GeometryOf(Row("btnInfo")), Row("btnInfo").hint)),
      btnReset(AddResetButton(GeometryOf(Row("btnReset")))),
      btnRun(AddRunButton(GeometryOf(Row("btnRun")))),
      trainer_(trainer),
      state_(trainer),
      figures_(trainer, Locale().Separator()),
      sample_(trainer, Locale().Separator()),
      epochField_(*edtNLoop),
      rateField_(*edtEta),
      report_(*Memo1) {
  move(296, 136);
  // Tab goes from the memo to the epoch field and then to the rate field; the focus starts in the
  // memo.
  setTabOrder(Memo1, edtNLoop);
  setTabOrder(edtNLoop, edtEta);
  Memo1->setFocus();
  NameByLabel(edtNLoop, Label1);
  NameByLabel(edtEta, Label2);
  ConnectHandlers();
  OfferPlotMenus(state_);
  // The switch starts from the trainer's present setting, so a choice made before the window was
  // built is kept.
  OfferSafeColours(trainer_.SafeColours(), [this](bool on) { trainer_.SetSafeColours(on); });
  OfferExplanations(TarsilLegend(), figures_);
  OfferPacing(sample_, *img);
  OfferRecording();
  Explanations()->ShowCurves(state_.Curves());
  SpeakFigures(figures_);
  // The trainer receives pointers to members of this form, so they must stay alive while it works.
  // This has to come before FormCreate, whose reset already uses the trainer.
  trainer_.Attach({&epochField_, &rateField_, &img->Raster(), &report_, &notices_, &Progress(),
                   &Locale().Separator()});
  FormCreate();
}

QPlainTextEdit* TpForm::AddMemo() {
  auto* memo = new ReportMemo(this);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setAccessibleName(QStringLiteral("Raport"));
  const layout::Control& row = Row("Memo1");
  memo->setGeometry(GeometryOf(row));
  memo->setFont(MonoFont(row.font.pixels, row.font.bold));
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Text, LabelColour);
  memo->setPalette(palette);
  // Long lines wrap at the memo's width, because with both scroll bars off their ends would be out
  // of reach.
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the memo for the next field instead of typing a tab.
  memo->setTabChangesFocus(true);
  return memo;
}

void TpForm::ConnectHandlers() {
  // A click on the plot, Enter in either field and the run button all start the same training.
  connect(img, &PlotView::clicked, this, &TpForm::imgClick);
  connect(edtNLoop, &EditField::enterPressed, this, &TpForm::edtNLoopKeyPress);
  connect(edtEta, &EditField::enterPressed, this, &TpForm::edtEtaKeyPress);
  connect(btnRun, &IconButton::clicked, this, &TpForm::btnRunClick);
  connect(btnReset, &IconButton::clicked, this, &TpForm::btnResetClick);
  connect(btnInfo, &IconButton::clicked, this, &TpForm::btnInfoClick);
  connect(btnClose, &IconButton::clicked, this, &TpForm::btnCloseClick);
}

void TpForm::FormCreate() {
  // The first reset takes the same path as the reset button, so the window opens in the state that
  // button gives.
  RunAction([this] { trainer_.InitNet(); });
}

void TpForm::imgClick() {
  RunTraining([this] { trainer_.Train(); });
}

void TpForm::edtNLoopKeyPress() {
  RunTraining([this] { trainer_.Train(); });
}

void TpForm::edtEtaKeyPress() {
  RunTraining([this] { trainer_.Train(); });
}

void TpForm::btnRunClick() {
  RunTraining([this] { trainer_.Train(); });
}

void TpForm::btnResetClick() {
  RunAction([this] { trainer_.InitNet(); });
}

void TpForm::btnInfoClick() { OpenAboutBox(QString::fromUtf8(Layout.aboutCaption), AboutText); }

void TpForm::btnCloseClick() { close(); }

}  // namespace tarsil
