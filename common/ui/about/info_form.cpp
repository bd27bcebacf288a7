#include "common/ui/about/info_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "common/ui/about/about_picture.h"
#include "common/ui/look/button_pictures.h"
#include "common/ui/look/fonts.h"
#include "common/ui/look/frames.h"
#include "common/ui/look/palette.h"
#include "common/ui/look/zoom.h"
#include "common/ui/widgets/stretched_picture.h"

TInfoForm::TInfoForm(QWidget* owner, const QString& labelText)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("InfoForm"));
  setWindowTitle(QStringLiteral("InfoForm"));
  setFixedSize(ClientWidth, ClientHeight);
  setSizeGripEnabled(false);
  UseButtonFaceBackground(*this);
  setFont(SansFont(11));
  zoom::PlacedByHand(*this);

  Image2 = new StretchedPicture(this, TransparentByLowerLeft(AboutPicture()));
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(50, 17, 89, 34);

  // Created after the picture, so it lies above it; its opaque background
  // covers the picture where they overlap.
  Label1 = new QLabel(labelText, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(ComicFont(15));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setAutoFillBackground(true);
  Label1->setGeometry(74, 38, Label1->fontMetrics().horizontalAdvance(labelText), 20);
  Label1->raise();

  btnClose = new QToolButton(this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  // Its caption is only a year; a screen reader says what it does.
  btnClose->setAccessibleName(QStringLiteral("Zamknij"));
  btnClose->setGeometry(244, 1, 60, 19);
  btnClose->setAutoRaise(true);
  btnClose->setFocusPolicy(Qt::NoFocus);
  btnClose->setFont(ComicFont(13));
  btnClose->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Right to left puts the check mark after the caption.
  btnClose->setLayoutDirection(Qt::RightToLeft);
  btnClose->setIcon(QIcon(QPixmap::fromImage(CheckMarkPicture())));
  btnClose->setIconSize(QSize(9, 9));
  connect(btnClose, &QToolButton::clicked, this, &TInfoForm::btnCloseClick);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(TimerIntervalMs);
  connect(Timer1, &QTimer::timeout, this, &TInfoForm::Timer1Timer);
  Timer1->start();

  centring_ = new FrameCentring(*this, [this]() -> QPoint {
    if (const QWidget* owner = parentWidget()) return owner->window()->frameGeometry().center();
    if (const QScreen* shown = screen()) return shown->availableGeometry().center();
    return {};
  });
}

void TInfoForm::btnCloseClick() { reject(); }

void TInfoForm::Timer1Timer() { reject(); }

void TInfoForm::keyPressEvent(QKeyEvent* event) {
  // A dialog would take Escape as a reject.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TInfoForm::closeEvent(QCloseEvent* event) {
  // Reached only by a request from outside (the title bar, Alt+F4): the
  // button's and the timer's reject() end the box without a close event.
  event->ignore();
}

void TInfoForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred over the main window each time it appears, frame on frame.
  centring_->Centre();
}

void ShowAboutBox(QWidget* owner, const QString& caption, const QString& labelText) {
  // Freed on every way out of this function; deleting a child also takes it
  // off its owner's list of children.
  const auto box = std::make_unique<TInfoForm>(owner, labelText);
  box->setWindowTitle(caption);
  box->btnClose->setText(QString::fromLatin1(AboutYearText));
  box->exec();
}
