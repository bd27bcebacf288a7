#include "common/ui/form/demo_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "common/core/sample_figures.h"
#include "common/core/spoken_figures.h"
#include "common/ui/about/info_form.h"
#include "common/ui/access/accessibility.h"
#include "common/ui/adapters/locale_watcher.h"
#include "common/ui/adapters/run_progress.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/export/export_actions.h"
#include "common/ui/export/plot_menu.h"
#include "common/ui/export/save_file_name.h"
#include "common/ui/look/button_pictures.h"
#include "common/ui/look/button_texts.h"
#include "common/ui/look/fonts.h"
#include "common/ui/look/frames.h"
#include "common/ui/look/palette.h"
#include "common/ui/look/zoom.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/pacing/pacing_panel.h"
#include "common/ui/pacing/run_pacer.h"
#include "common/ui/record/recording.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"

namespace {
// Until the window manager has framed a window its frame is unknown; this
// leaves room for a tall title bar and borders.
const QMargins FrameAllowance(8, 40, 8, 8);

void TellZoom(const QString& text) {
  CentredMessageBox box(QMessageBox::NoIcon, text);
  box.exec();
}
}  // namespace

DemoForm::DemoForm(const QString& caption, QSize clientSize, const QString& progressUnit)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      clientSize_(clientSize),
      locale_(new LocaleWatcher(QCoreApplication::instance(), this)),
      saveFolders_(std::make_shared<SaveFolders>()),
      announcer_(new ResultAnnouncer(*this)) {
  InstallAccessibleRoles();
  setWindowTitle(caption);
  setFixedSize(clientSize);
  zoom::PlacedByHand(*this);
  UseButtonFaceBackground(*this);
  setFont(SansFont(11));
  progress_ = std::make_unique<RunProgress>(
      *this, RunProgress::Views{[this] { RefreshViews(true); }, [this] { return PlotsBottom(); }},
      progressUnit);
  AddZoomKeys();
  // The end of the session asks the window to close like the desktop does.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] {
    if (progress_->Running()) close();
  });
}

DemoForm::~DemoForm() = default;

void DemoForm::CentreOnDesktopWhenShown() {
  if (centring_) return;
  centring_ = new FrameCentring(*this, [] {
    const QScreen* desktop = QGuiApplication::primaryScreen();
    return desktop ? desktop->availableGeometry().center() : QPoint();
  });
}

void DemoForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centring_ && !event->spontaneous() && !centredOnce_) {
    centredOnce_ = true;
    centring_->Centre();
  }
  if (placeZoomedOnShow_ && !event->spontaneous()) {
    placeZoomedOnShow_ = false;
    placeZoomedWhenFramed_ = true;
    KeepOnScreen();
  }
}

void DemoForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Framed now: the real frame may reach further than the allowance did.
  const QWindow* native = windowHandle();
  if (placeZoomedWhenFramed_ && native && !native->frameMargins().isNull()) {
    placeZoomedWhenFramed_ = false;
    KeepOnScreen();
  }
}

void DemoForm::AddZoomKeys() {
  // Ctrl+= is Ctrl++ without Shift; the keypad's keys match these too.
  for (const char* key : {keys::ZoomIn, keys::ZoomInToo})
    connect(AddWindowKey(key), &QShortcut::activated, this, [this] { ZoomTo(zoom_.Factor() + 1); });
  connect(AddWindowKey(keys::ZoomOut), &QShortcut::activated, this,
          [this] { ZoomTo(zoom_.Factor() - 1); });
  connect(AddWindowKey(keys::ZoomReset), &QShortcut::activated, this, [this] { ZoomTo(1); });
}

void DemoForm::ZoomTo(int factor) {
  factor = std::clamp(factor, 1, zoom::Largest);
  if (factor == zoom_.Factor()) return;
  const int fitting = LargestFittingZoom(clientSize_, ZoomFrame(), Desktop().size(), zoom::Largest);
  if (factor > fitting) {
    TellZoom(
        QStringLiteral(
            "Powiększenie %1× nie zmieści się na ekranie. Największe, które się zmieści, to %2×.")
            .arg(factor)
            .arg(fitting));
    return;
  }
  if (zoom_.Factor() == 1 && !centring_) frameAtOne_ = OuterFrame().topLeft();
  zoom_.SetFactor(factor);
  if (factor != 1)
    KeepOnScreen();
  else if (frameAtOne_)
    PlaceFrameAt(*frameAtOne_);
  else if (centring_)
    centring_->Centre();
}

void DemoForm::StartZoomed(int factor) {
  factor = std::clamp(factor, 1, zoom::Largest);
  if (factor == 1) return;
  const int fitting =
      LargestFittingZoom(clientSize_, FrameAllowance, Desktop().size(), zoom::Largest);
  if (fitting < factor)
    QTimer::singleShot(0, this, [factor, fitting] {
      TellZoom(QStringLiteral(
                   "Powiększenie %1× nie zmieści się na ekranie, więc okno ma powiększenie %2×, "
                   "największe, które się zmieści.")
                   .arg(factor)
                   .arg(fitting));
    });
  if (fitting == 1) return;
  if (!centring_) frameAtOne_ = pos();
  zoom_.SetFactor(fitting);
  placeZoomedOnShow_ = true;
}

QMargins DemoForm::ZoomFrame() const {
  const QWindow* native = windowHandle();
  const QMargins framed = native && isVisible() ? native->frameMargins() : QMargins();
  return framed.isNull() ? FrameAllowance : framed;
}

QRect DemoForm::OuterFrame() const {
  const QWindow* native = windowHandle();
  const bool framed = native && isVisible() && !native->frameMargins().isNull();
  // The size the zoom asked for: a shown window may take it only later.
  return QRect(framed ? native->framePosition() : pos(),
               (clientSize_ * zoom_.Factor()).grownBy(ZoomFrame()));
}

QRect DemoForm::Desktop() const {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  return shown ? shown->availableGeometry() : QRect();
}

void DemoForm::PlaceFrameAt(QPoint topLeft) {
  QWindow* native = windowHandle();
  const QMargins framed = native && isVisible() ? native->frameMargins() : QMargins();
  if (framed.isNull()) {
    move(topLeft);
    return;
  }
  // The window itself: its manager builds the frame round it.
  native->setPosition(topLeft + QPoint(framed.left(), framed.top()));
}

void DemoForm::KeepOnScreen() {
  const QRect outer = OuterFrame();
  const QRect kept = KeptWithin(outer, Desktop());
  if (kept.topLeft() != outer.topLeft()) PlaceFrameAt(kept.topLeft());
}

bool DemoForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == explanations_ && event->type() == QEvent::Show)
    announcer_->Announce(QStringLiteral("Otwarte okno Objaśnienia: legenda i statystyki uczenia."));
  return QWidget::eventFilter(watched, event);
}

void DemoForm::closeEvent(QCloseEvent* event) {
  if (progress_->Running()) {
    progress_->RequestStop();
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

QLabel* DemoForm::AddLabel(const char* name, QRect geometry, const QString& text, int pixelSize) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  QFont font = SansFont(pixelSize, true);
  // The stand-in sans-serif runs a little wider than the captions were laid
  // out for; a caption that would overrun its label by a pixel is set a
  // shade tighter instead of losing the edge of its last letter.
  const qreal excess = QFontMetricsF(font).horizontalAdvance(text) - geometry.width();
  if (excess > 0 && !text.isEmpty())
    font.setLetterSpacing(QFont::AbsoluteSpacing, -excess / text.size());
  label->setFont(font);
  // A 12-pixel font's line is a pixel taller than the 13-pixel label. Its
  // top is empty leading: aligned to the bottom, the line loses that
  // instead of its descenders.
  const bool tallerLine = label->fontMetrics().height() > geometry.height();
  label->setAlignment(Qt::AlignLeft | (tallerLine ? Qt::AlignBottom : Qt::AlignTop));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, LabelColour);
  label->setPalette(palette);
  label->setFocusPolicy(Qt::NoFocus);
  return label;
}

QLabel* DemoForm::AddLabel(const layout::Control& label) {
  return AddLabel(label.name, GeometryOf(label), QString::fromUtf8(label.text), label.font.pixels);
}

EditField* DemoForm::AddField(const layout::Control& field) {
  return AddField(field.name, GeometryOf(field).topLeft(), field.width);
}

QRect DemoForm::GeometryOf(const layout::Control& control) {
  return QRect(control.left, control.top, control.width, control.height);
}

BevelledFrame* DemoForm::AddPlot(const layout::Control& panel, const layout::Control& plot,
                                 const QString& accessibleName) {
  return AddPlot(panel.name, plot.name, GeometryOf(panel).topLeft(), accessibleName);
}

EditField* DemoForm::AddField(const char* name, QPoint position, int width) {
  auto* field = new EditField(this);
  field->setObjectName(QString::fromLatin1(name));
  field->setGeometry(position.x(), position.y(), width, FieldHeight);
  field->setFont(SansFont(13, true));
  return field;
}

void DemoForm::NameByLabel(QWidget* field, QLabel* label) {
  QString name = label->text();
  while (name.endsWith(QLatin1Char('_')) || name.endsWith(QLatin1Char(' '))) name.chop(1);
  field->setAccessibleName(name);
  label->setBuddy(field);
}

BevelledFrame* DemoForm::AddPlot(const char* panelName, const char* plotName, QPoint position,
                                 const QString& accessibleName) {
  auto* panel = new BevelledFrame(this, position);
  panel->setObjectName(QString::fromLatin1(panelName));
  panel->View()->setObjectName(QString::fromLatin1(plotName));
  panel->View()->setAccessibleName(accessibleName);
  return panel;
}

IconButton* DemoForm::AddRunButton(QRect geometry) {
  return runButton_ =
             WithKey(new IconButton(this, "btnRun", geometry, QString::fromUtf8(hints::Run),
                                    CalculatorPicture(), CalculatorPictureDisabled()),
                     keys::Run);
}

IconButton* DemoForm::AddResetButton(QRect geometry) {
  return WithKey(new IconButton(this, "btnReset", geometry, QString::fromUtf8(hints::Reset),
                                ResetArrowPicture()),
                 keys::Reset);
}

IconButton* DemoForm::AddInfoButton(QRect geometry, const char* hint) {
  return WithKey(
      new IconButton(this, "btnInfo", geometry, QString::fromUtf8(hint), InfoBallPicture()),
      keys::Info);
}

IconButton* DemoForm::AddCloseButton(QRect geometry) {
  return WithKey(new IconButton(this, "btnClose", geometry, QString::fromUtf8(hints::Close),
                                CloseCrossPicture()),
                 keys::Close);
}

IconButton* DemoForm::AddVoronoiButton(QRect geometry) {
  return WithKey(new IconButton(this, "SpeedButton1", geometry, QString::fromUtf8(hints::Voronoi),
                                VoronoiPicture(), VoronoiPictureDisabled()),
                 keys::Voronoi);
}

QShortcut* DemoForm::AddWindowKey(const char* key) {
  auto* shortcut =
      new QShortcut(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText), this);
  // The whole window, whichever control has the focus; the fields keep
  // their own editing keys, which none of these is.
  shortcut->setContext(Qt::WindowShortcut);
  return shortcut;
}

IconButton* DemoForm::WithKey(IconButton* button, const char* key) {
  const QShortcut* shortcut = AddWindowKey(key);
  // A key is a click: the same signal reaches the same handler, and a
  // disabled button ignores both.
  connect(shortcut, &QShortcut::activated, button, &IconButton::click);
  button->setAccessibleDescription(QStringLiteral("Skrót klawiszowy: %1")
                                       .arg(shortcut->key().toString(QKeySequence::NativeText)));
  return button;
}

void DemoForm::OfferPlotMenus(const StateTable& table) {
  const std::shared_ptr<SaveFolders> folders = saveFolders_;
  std::vector<PlotMenu*> menus;
  for (PlotView* view : findChildren<PlotView*>())
    menus.push_back(new PlotMenu(*view, table, folders));
  std::sort(menus.begin(), menus.end(), [this](const PlotMenu* a, const PlotMenu* b) {
    return a->View().mapTo(this, QPoint()).x() < b->View().mapTo(this, QPoint()).x();
  });
  // The menu key opens the leftmost plot's menu, and moves on from there.
  for (std::size_t i = 0; i < menus.size(); ++i)
    menus[i]->FollowedBy(*menus[(i + 1) % menus.size()]);
  if (!menus.empty())
    connect(AddWindowKey(keys::PlotMenu), &QShortcut::activated, menus.front(), &PlotMenu::PopUp);
  // The keys take the whole window's picture, every plot side by side; a
  // plot's menu keeps to its own plot.
  const auto guarded = [this](std::function<void()> action) {
    return [this, action] { RunGuarded(this, action); };
  };
  connect(AddWindowKey(keys::CopyPicture), &QShortcut::activated, this,
          guarded([this] { CopyPicture(WindowPicture(*this)); }));
  connect(AddWindowKey(keys::SavePicture), &QShortcut::activated, this,
          guarded([this, folders] { SavePicture(this, *folders, WindowPicture(*this)); }));
  connect(AddWindowKey(keys::SaveData), &QShortcut::activated, this,
          guarded([this, folders, &table] { SaveData(this, *folders, table); }));
  NameWindowKeys();
}

void DemoForm::NameWindowKeys() {
  const auto key = [](const char* portable) {
    return QKeySequence(QString::fromLatin1(portable), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
  };
  const bool severalPlots = findChildren<PlotView*>().size() > 1;
  QString description =
      QStringLiteral(
          "Skróty klawiszowe: %1 kopiuje obraz%2, %3 zapisuje obraz, %4 zapisuje dane, "
          "%5 otwiera menu wykresu")
          .arg(key(keys::CopyPicture), severalPlots ? QStringLiteral(" obu wykresów") : QString(),
               key(keys::SavePicture), key(keys::SaveData), key(keys::PlotMenu));
  if (explanations_)
    description += QStringLiteral(", %1 otwiera objaśnienia, %2 je zamyka")
                       .arg(key(keys::Explanations), key(keys::CloseExplanations));
  setAccessibleDescription(description + QLatin1Char('.'));
}

void DemoForm::OfferSafeColours(bool on, const std::function<void(bool)>& apply) {
  // One action in every menu, so that every plot shows the same choice.
  auto* item = new QAction(QString::fromUtf8(PlotMenu::SafeColoursText), this);
  item->setObjectName(QStringLiteral("safeColours"));
  item->setCheckable(true);
  item->setChecked(on);
  connect(item, &QAction::toggled, this, apply);
  for (QMenu* menu : findChildren<QMenu*>(QStringLiteral("plotMenu"))) {
    menu->addSeparator();
    menu->addAction(item);
  }
}

void DemoForm::OfferExplanations(const QString& legendHtml, const LearningFigures& figures) {
  explanations_ = new ExplanationsWindow(*this, legendHtml, figures);
  for (QMenu* menu : findChildren<QMenu*>(QStringLiteral("plotMenu"))) explanations_->AddTo(*menu);
  // Pressed again while the window is open, the key gives it the keyboard.
  connect(AddWindowKey(keys::Explanations), &QShortcut::activated, explanations_,
          &ExplanationsWindow::OpenOrEnter);
  // Opening leaves the keyboard here, so Escape closes the window from here.
  connect(AddWindowKey(keys::CloseExplanations), &QShortcut::activated, explanations_,
          &QWidget::close);
  // It only shows what a run does: readable and scrollable during one.
  Progress().KeepEnabled(*explanations_);
  NameWindowKeys();
  explanations_->installEventFilter(this);
}

void DemoForm::SpeakFigures(const SpokenFigures& words) {
  words_ = &words;
  const QList<PlotView*> views = findChildren<PlotView*>();
  spokenPlots_.assign(views.begin(), views.end());
}

void DemoForm::MarkDuringLongRuns(PlotView& view, const PlotMarks& marks) { view.SetMarks(&marks); }

void DemoForm::OfferRecording() { recording_ = new Recording(*this, saveFolders_); }
void DemoForm::OfferPacing(const SampleFigures& sample, PlotView& view) {
  pacer_ =
      new RunPacer([this] { runButton_->click(); }, [this] { return progress_->Running(); }, this);
  progress_->PaceWith(*pacer_);
  view.SetSampleMarks(&sample);
  if (explanations_) {
    pacingPanel_ = new PacingPanel(*pacer_, sample, explanations_);
    explanations_->AddOnTop(pacingPanel_, 1);
  }
  connect(AddWindowKey(keys::Step), &QShortcut::activated, pacer_, &RunPacer::Step);
  connect(AddWindowKey(keys::Play), &QShortcut::activated, pacer_, &RunPacer::TogglePlay);
  connect(pacer_, &RunPacer::sampleShown, this, [this, &sample](bool announce) {
    RefreshViews(true);
    if (pacingPanel_) pacingPanel_->ShowSample();
    if (announce) announcer_->Announce(QString::fromStdString(sample.SpokenSample()));
  });
}

void DemoForm::RefreshViews(bool duringRun) {
  for (PlotView* view : findChildren<PlotView*>()) {
    // What a long run marked over a plot goes with the run.
    view->ShowMarks(duringRun);
    view->ShowSampleMarks(duringRun && pacer_ && pacer_->Pacing());
    view->Refresh();
  }
  if (!duringRun) {
    for (std::size_t plot = 0; plot < spokenPlots_.size(); ++plot)
      spokenPlots_[plot]->setAccessibleDescription(
          QString::fromStdString(words_->PlotDescription(static_cast<int>(plot))));
  }
  if (explanations_) explanations_->Refresh();
  if (recording_) recording_->Refreshed();
}

int DemoForm::PlotsBottom() const {
  int bottom = mapToGlobal(QPoint(0, 0)).y();
  for (const PlotView* view : findChildren<PlotView*>()) {
    const QWidget* panel = view->parentWidget() ? view->parentWidget() : view;
    bottom = std::max(bottom, panel->mapToGlobal(QPoint(0, panel->height() - 1)).y());
  }
  return bottom;
}

bool DemoForm::PacedRunGoing() const {
  // The pacer is active from the moment it starts its run.
  return pacer_ && pacer_->Active() && progress_->Running();
}

void DemoForm::RunTraining(const std::function<void()>& action) {
  if (PacedRunGoing()) {
    pacer_->Finish();
    return;
  }
  RunAction(action);
  // Not after a reset or a map: a recording shows a run.
  if (recording_) recording_->RunEnded();
}

void DemoForm::RunAction(const std::function<void()>& action) {
  if (PacedRunGoing()) {
    progress_->RequestStop();
    pacer_->ThenRun([this, action] { RunAction(action); });
    return;
  }
  // The plots only store pixels; the window shows them once the action is
  // over, or, when it fails, already while its error box is open.
  const auto refreshViews = [this] { RefreshViews(false); };
  RunGuarded(
      this,
      [&] {
        // Inside the guard, so that the progress box is gone before an
        // error box shows.
        const RunProgress::Scope watched(*progress_);
        action();
      },
      refreshViews);
  refreshViews();
  if (words_) announcer_->Announce(QString::fromStdString(words_->Result()));
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    close();
  }
}

void DemoForm::OpenAboutBox(const QString& caption, const QString& labelText) {
  // A box that fails to show goes to the error report; it is freed either way.
  RunGuarded(this, [&] { ShowAboutBox(this, caption, labelText); });
}
