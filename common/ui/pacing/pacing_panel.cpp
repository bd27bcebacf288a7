/*
 * Turns button presses, shortcut keys and slider moves into calls on the RunPacer, and shows its
 * state in return. Control goes one way through the connections made in the constructor; the
 * answer comes back by stateChanged, which has ShowState read the pacer afresh. The sample's
 * figures take a separate path: they are redrawn only when ShowSample is called.
 */
#include "common/ui/pacing/pacing_panel.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>
#include <string>
#include <string_view>
#include <utility>

#include "common/core/learning_figures.h"
#include "common/core/pace_scale.h"
#include "common/core/sample_figures.h"
#include "common/ui/look/button_texts.h"
#include "common/ui/pacing/run_pacer.h"

namespace {

// Converts the fixed key name used in code into the platform's own spelling, so Ctrl appears as
// the Command sign on macOS.
QString KeyText(const char* portable) {
  return QKeySequence(QString::fromLatin1(portable), QKeySequence::PortableText)
      .toString(QKeySequence::NativeText);
}

QPushButton* Button(const char* name, const char* key, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleDescription(QStringLiteral("Skrót klawiszowy: %1").arg(KeyText(key)));
  button->setToolTip(KeyText(key));
  // The main window keeps the keyboard; the keys reach these from there.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

PacingPanel::PacingPanel(RunPacer& pacer, const SampleFigures& sample, QWidget* parent)
    : QWidget(parent),
      pacer_(pacer),
      sample_(sample),
      step_(Button("paceStep", keys::Step, this)),
      play_(Button("pacePlay", keys::Play, this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      paceLabel_(new QLabel(this)),
      details_(new QLabel(this)) {
  setObjectName(QStringLiteral("pacing"));
  step_->setText(QString::fromUtf8(hints::Step));
  slider_->setObjectName(QStringLiteral("paceSlider"));
  // The range comes before the value, because a slider cuts its value to the range it has at that
  // moment, 0 to 99 by default.
  slider_->setRange(0, pace::LastPosition);
  slider_->setPageStep(pace::PositionsPerDecade / 2);
  // Set before valueChanged is connected, so showing the initial position does not send a pace,
  // perhaps rounded to a slider position, back to the pacer.
  slider_->setValue(pace::ToPosition(pacer.Pace()));
  slider_->setAccessibleName(QStringLiteral("Tempo"));
  paceLabel_->setObjectName(QStringLiteral("paceValue"));
  // Room for the fastest pace's text is kept from the start, so the slider beside it does not
  // shrink as the number gets longer.
  paceLabel_->setMinimumWidth(paceLabel_->fontMetrics().horizontalAdvance(
      QString::fromStdString(pace::Text(pace::Fastest))));
  details_->setObjectName(QStringLiteral("sampleDetails"));
  details_->setAccessibleName(QStringLiteral("Ta próbka"));
  details_->setWordWrap(true);
  details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A window narrowed or lowered to its least keeps the controls and cuts
  // the details instead.
  details_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  // A minimum of 1 overrides the width the label's text would ask for; 0 would count as no minimum
  // set.
  details_->setMinimumWidth(1);
  details_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(step_);
  buttons->addWidget(play_);
  buttons->addStretch(1);
  auto* paceRow = new QHBoxLayout;
  paceRow->addWidget(slider_, 1);
  paceRow->addWidget(paceLabel_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Tight rows, so that Objaśnienia at its least still shows its legend.
  layout->setSpacing(2);
  layout->addLayout(buttons);
  layout->addLayout(paceRow);
  layout->addWidget(details_, 1);

  // The keys of the main window work here too.
  for (const auto& [key, button] : {std::pair{keys::Step, step_}, std::pair{keys::Play, play_}}) {
    // The key clicks the button instead of calling the pacer, so keyboard and mouse share one path
    // and a disabled button ignores its key.
    auto* shortcut =
        new QShortcut(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
  }
  connect(step_, &QPushButton::clicked, &pacer_, &RunPacer::Step);
  connect(play_, &QPushButton::clicked, &pacer_, &RunPacer::TogglePlay);
  connect(slider_, &QSlider::valueChanged, &pacer_,
          [this](int position) { pacer_.SetPace(pace::FromPosition(position)); });
  connect(&pacer_, &RunPacer::stateChanged, this, &PacingPanel::ShowState);
  // The signal reports changes only, so the first state and figures are put up by hand.
  ShowState();
  ShowSample();
}

// sample_ is a reference and gives no notice of changes, so the owner calls this after the figures
// change.
void PacingPanel::ShowSample() { details_->setText(QString::fromStdString(DetailLines(sample_))); }

void PacingPanel::ShowState() {
  // Playing is false both when paused and when no run is active, and the button offers to play in
  // either case.
  play_->setText(QString::fromUtf8(pacer_.Playing() ? hints::Pause : hints::Play));
  const QString paceText = QString::fromStdString(pace::Text(pacer_.Pace()));
  paceLabel_->setText(paceText);
  // The slider's own value is a position on its scale, which would mean little read aloud; the
  // description gives the pace itself.
  slider_->setAccessibleDescription(paceText);
}
