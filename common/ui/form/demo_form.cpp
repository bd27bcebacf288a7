#include "common/ui/form/demo_form.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include "common/ui/about/about_box.h"
#include "common/ui/widgets/bevelled_frame.h"
#include "common/ui/form/button_face.h"
#include "common/ui/form/button_texts.h"
#include "common/ui/pictures/button_pictures.h"
#include "common/ui/form/demo_fonts.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/messages/error_report.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/form/frame_centring.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/export/plot_menu.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/adapters/run_progress.h"

DemoForm::DemoForm(const QString& caption, QSize clientSize)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(caption);
  setFixedSize(clientSize);
  UseButtonFaceBackground(*this);
  setFont(SansFont(11));
  progress_ = std::make_unique<RunProgress>(*this);
  // The end of the session asks the window to close like the desktop does.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] {
    if (progress_->Running()) close();
  });
}

DemoForm::~DemoForm() = default;

void DemoForm::PlaceAt(QPoint position) { move(position); }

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
  return WithKey(new IconButton(this, "btnRun", geometry, QString::fromUtf8(hints::Run),
                                CalculatorPicture(), CalculatorPictureDisabled()),
                 keys::Run);
}

IconButton* DemoForm::AddResetButton(QRect geometry) {
  return WithKey(new IconButton(this, "btnReset", geometry, QString::fromUtf8(hints::Reset),
                                ResetArrowPicture()),
                 keys::Reset);
}

IconButton* DemoForm::AddInfoButton(QRect geometry, const char* hint) {
  return WithKey(new IconButton(this, "btnInfo", geometry, QString::fromUtf8(hint), InfoBallPicture()),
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
  for (PlotView* view : findChildren<PlotView*>()) new PlotMenu(*view, table);
}

void DemoForm::OfferExplanations(const QString& legendHtml, const LearningFigures& figures) {
  explanations_ = new ExplanationsWindow(*this, legendHtml, figures);
  for (QMenu* menu : findChildren<QMenu*>(QStringLiteral("plotMenu"))) explanations_->AddTo(*menu);
  const QShortcut* open = AddWindowKey(keys::Explanations);
  connect(open, &QShortcut::activated, explanations_, &ExplanationsWindow::Open);
  // Opening leaves the keyboard here, so Escape closes the window from here.
  connect(AddWindowKey(keys::CloseExplanations), &QShortcut::activated, explanations_, &QWidget::close);
  // The plots' menus open it; a screen reader names its key with them.
  for (PlotView* view : findChildren<PlotView*>())
    view->setAccessibleDescription(
        QStringLiteral("Skrót klawiszowy okna Objaśnienia: %1").arg(open->key().toString(QKeySequence::NativeText)));
  Progress().OnRefresh([this] { explanations_->Refresh(); });
  // It only shows what a run does: readable and scrollable during one.
  Progress().KeepEnabled(*explanations_);
}

void DemoForm::RunAction(const std::function<void()>& action) {
  // The plots only store pixels; the window shows them once the action is
  // over, or, when it fails, already while its error box is open.
  const auto refreshPlots = [this] {
    for (PlotView* view : findChildren<PlotView*>()) view->Refresh();
    if (explanations_) explanations_->Refresh();
  };
  RunGuarded(
      this,
      [&] {
        // Inside the guard, so that the progress box is gone before an
        // error box shows.
        const RunProgress::Scope watched(*progress_);
        action();
      },
      refreshPlots);
  refreshPlots();
  if (closeAfterRun_) {
    closeAfterRun_ = false;
    close();
  }
}

void DemoForm::OpenAboutBox(const QString& caption, const QString& labelText) {
  // A box that fails to show goes to the error report; it is freed either way.
  RunGuarded(this, [&] { ShowAboutBox(this, caption, labelText); });
}
