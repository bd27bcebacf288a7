/*
 * Builds the perceptron demo's window and ties its widgets to the PerceptronTrainer passed in. The
 * constructor makes the widgets, wraps the fields and the memo in adapters, connects the signals,
 * hands the adapters to the trainer and only then initialises the network. From there on the plot,
 * Enter in a field and the run button lead to Train, and the reset button to InitNet, through
 * RunAction. Results reach the screen through what Attach was given, since the handlers read
 * nothing back.
 */
#include "perceptron/ui/tp_form.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "common/ui/adapters/run_progress.h"
#include "common/ui/look/fonts.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/report_memo.h"
#include "common/ui/adapters/locale_watcher.h"
#include "perceptron/core/perceptron_trainer.h"
#include "perceptron/ui/tarsil_legend.h"

namespace tarsil {

// C++ initialises members in the order the class declares them, not the order written here: Panel1
// must be declared before img, and the widgets before the adapters that dereference them.
TpForm::TpForm(PerceptronTrainer& trainer)
    : DemoForm(QStringLiteral("Perceptron demo"), QSize(315, 443)),
      Panel1(AddPlot("Panel1", "img", QPoint(6, 7), QStringLiteral("Wykres"))),
      img(Panel1->View()),
      Memo1(AddMemo()),
      edtNLoop(AddField("edtNLoop", QPoint(6, FieldTop), 82)),
      edtEta(AddField("edtEta", QPoint(92, FieldTop), 82)),
      Label1(AddLabel("Label1", QRect(7, LabelTop, 81, 13), QStringLiteral("Rozmiar epoki"), 12)),
      Label2(AddLabel("Label2", QRect(93, LabelTop, 80, 13), QStringLiteral("Eta ________"), 11)),
      btnClose(AddCloseButton(QRect(277, 317, 33, 33))),
      btnInfo(AddInfoButton(QRect(245, 317, 33, 33))),
      btnReset(AddResetButton(QRect(207, 317, 38, 33))),
      btnRun(AddRunButton(QRect(178, 317, 29, 33))),
      trainer_(trainer),
      state_(trainer),
      figures_(trainer, Locale().Separator()),
      epochField_(*edtNLoop),
      rateField_(*edtEta),
      report_(*Memo1) {
  move(296, 136);
  setTabOrder(Memo1, edtNLoop);
  setTabOrder(edtNLoop, edtEta);
  // With the memo focused first, one Tab leads to edtNLoop and a second to edtEta.
  Memo1->setFocus();
  NameByLabel(edtNLoop, Label1);
  NameByLabel(edtEta, Label2);
  ConnectHandlers();
  OfferPlotMenus(state_);
  OfferSafeColours(trainer_.SafeColours(), [this](bool on) { trainer_.SetSafeColours(on); });
  OfferExplanations(TarsilLegend(), figures_);
  SpeakFigures(figures_);
  // The trainer gets pointers to members of this form, which are good only while the form lives.
  // FormCreate runs InitNet, so it has to come after this.
  trainer_.Attach({&epochField_, &rateField_, &img->Raster(), &report_, &notices_, &Progress(),
                   &Locale().Separator()});
  FormCreate();
}

QPlainTextEdit* TpForm::AddMemo() {
  auto* memo = new ReportMemo(this);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setAccessibleName(QStringLiteral("Raport"));
  // Ends at x 310 and y 439, inside the form's 315 by 443.
  memo->setGeometry(5, 352, 305, 87);
  memo->setFont(MonoFont(16, true));
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Text, LabelColour);
  memo->setPalette(palette);
  // Long lines wrap, as both scroll bars are off and there would be no bar to reach their ends.
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the memo for the next field instead of typing a tab.
  memo->setTabChangesFocus(true);
  return memo;
}

void TpForm::ConnectHandlers() {
  connect(img, &PlotView::clicked, this, &TpForm::imgClick);
  connect(edtNLoop, &EditField::enterPressed, this, &TpForm::edtNLoopKeyPress);
  connect(edtEta, &EditField::enterPressed, this, &TpForm::edtEtaKeyPress);
  connect(btnRun, &IconButton::clicked, this, &TpForm::btnRunClick);
  connect(btnReset, &IconButton::clicked, this, &TpForm::btnResetClick);
  connect(btnInfo, &IconButton::clicked, this, &TpForm::btnInfoClick);
  connect(btnClose, &IconButton::clicked, this, &TpForm::btnCloseClick);
}

void TpForm::FormCreate() {
  RunAction([this] { trainer_.InitNet(); });
}

void TpForm::imgClick() {
  RunAction([this] { trainer_.Train(); });
}

void TpForm::edtNLoopKeyPress() {
  RunAction([this] { trainer_.Train(); });
}

void TpForm::edtEtaKeyPress() {
  RunAction([this] { trainer_.Train(); });
}

void TpForm::btnRunClick() {
  RunAction([this] { trainer_.Train(); });
}

void TpForm::btnResetClick() {
  RunAction([this] { trainer_.InitNet(); });
}

void TpForm::btnInfoClick() {
  OpenAboutBox(QStringLiteral("Według Borkena '87"), AboutText);
}

void TpForm::btnCloseClick() { close(); }

}  // namespace tarsil
