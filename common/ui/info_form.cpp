#include "common/ui/info_form.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "common/ui/about_picture.h"
#include "common/ui/button_face.h"
#include "common/ui/button_pictures.h"
#include "common/ui/demo_fonts.h"
#include "common/ui/stretched_picture.h"

TInfoForm::TInfoForm(QWidget* owner, const QString& labelText)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("InfoForm"));
  setWindowTitle(QStringLiteral("InfoForm"));
  setFixedSize(ClientWidth, ClientHeight);
  setSizeGripEnabled(false);
  UseButtonFaceBackground(*this);
  setFont(SansFont(11));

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
}

void TInfoForm::btnCloseClick() { reject(); }

void TInfoForm::Timer1Timer() { reject(); }

void TInfoForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred over the main window each time it appears; move() places the
  // frame, so frames are centred on frames.
  QRect frame(QPoint(0, 0), frameGeometry().size());
  if (const QWidget* owner = parentWidget()) {
    frame.moveCenter(owner->window()->frameGeometry().center());
  } else if (const QScreen* shown = screen()) {
    frame.moveCenter(shown->availableGeometry().center());
  }
  move(frame.topLeft());
}
