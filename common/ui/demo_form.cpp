#include "common/ui/demo_form.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

#include "common/ui/about_box.h"
#include "common/ui/bevel_panel.h"
#include "common/ui/button_face.h"
#include "common/ui/button_pictures.h"
#include "common/ui/demo_fonts.h"
#include "common/ui/edit_field.h"
#include "common/ui/error_report.h"
#include "common/ui/icon_button.h"
#include "common/ui/plot_menu.h"
#include "common/ui/plot_view.h"

DemoForm::DemoForm(const QString& caption, QSize clientSize)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(caption);
  setFixedSize(clientSize);
  UseButtonFaceBackground(*this);
  setFont(SansFont(11));
}

void DemoForm::PlaceAt(QPoint position) { move(position); }

void DemoForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centreWhenShown_ && !event->spontaneous()) {
    centreWhenShown_ = false;
    CentreOnDesktop();
  }
}

void DemoForm::CentreOnDesktop() {
  const QScreen* desktop = QGuiApplication::primaryScreen();
  if (!desktop) return;
  QRect frame(QPoint(0, 0), frameGeometry().size());
  frame.moveCenter(desktop->availableGeometry().center());
  move(frame.topLeft());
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

BevelPanel* DemoForm::AddPlotPanel(const char* panelName, const char* plotName, QPoint position,
                                   const QString& accessibleName) {
  auto* panel = new BevelPanel(this, position);
  panel->setObjectName(QString::fromLatin1(panelName));
  panel->View()->setObjectName(QString::fromLatin1(plotName));
  panel->View()->setAccessibleName(accessibleName);
  return panel;
}

IconButton* DemoForm::AddRunButton(QRect geometry) {
  return new IconButton(this, "btnRun", geometry, QString::fromUtf8(hints::Run),
                        CalculatorPicture(), CalculatorPictureDisabled());
}

IconButton* DemoForm::AddResetButton(QRect geometry) {
  return new IconButton(this, "btnReset", geometry, QString::fromUtf8(hints::Reset),
                        ResetArrowPicture());
}

IconButton* DemoForm::AddInfoButton(QRect geometry, const char* hint) {
  return new IconButton(this, "btnInfo", geometry, QString::fromUtf8(hint), InfoBallPicture());
}

IconButton* DemoForm::AddCloseButton(QRect geometry) {
  return new IconButton(this, "btnClose", geometry, QString::fromUtf8(hints::Close),
                        CloseCrossPicture());
}

IconButton* DemoForm::AddVoronoiButton(QRect geometry) {
  return new IconButton(this, "SpeedButton1", geometry, QString::fromUtf8(hints::Voronoi),
                        VoronoiPicture(), VoronoiPictureDisabled());
}

void DemoForm::OfferPlotMenus(const StateTable& table) {
  for (PlotView* view : findChildren<PlotView*>()) new PlotMenu(*view, table);
}

void DemoForm::RunAction(const std::function<void()>& action) {
  RunGuarded(this, action);
  // The plots only store pixels; the window shows them once the action is over.
  for (PlotView* view : findChildren<PlotView*>()) view->Refresh();
}

void DemoForm::OpenAboutBox(const QString& caption, const QString& labelText) {
  // A box that fails to show goes to the error report; it is freed either way.
  RunGuarded(this, [&] { ShowAboutBox(this, caption, labelText); });
}
