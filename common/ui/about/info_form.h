#pragma once

#include <QDialog>
#include <QString>

class FrameCentring;
class QLabel;
class QTimer;
class QToolButton;
class StretchedPicture;

// The about box: a picture, the program's name and version, and a close
// button; it closes itself three seconds after it was created. Its button
// and its timer are the only ways out: neither Escape nor a close request
// from the window manager ends it.
class TInfoForm final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 306;
  static constexpr int ClientHeight = 72;
  static constexpr int TimerIntervalMs = 3000;

  // `owner` is the main window the box is centred over; `labelText` names
  // the program and its version.
  TInfoForm(QWidget* owner, const QString& labelText);

  StretchedPicture* Image2;
  QLabel* Label1;
  QToolButton* btnClose;
  QTimer* Timer1;

  void btnCloseClick();
  void Timer1Timer();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  FrameCentring* centring_;
};

class QWidget;

// The short year text on the about box's close button.
inline constexpr const char* AboutYearText = "2026";

// The info button's protocol: a fresh about box owned by `owner`, captioned
// `caption`, shown modally until it closes, then freed, also when showing
// it fails (the failure then goes on to the caller).
void ShowAboutBox(QWidget* owner, const QString& caption, const QString& labelText);
