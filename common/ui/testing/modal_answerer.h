#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Answers the modal boxes that an action brings up while a test drives the
// windows: polls for the active modal widget, records each message box and
// presses its OK button. Other modal dialogs go to `onDialog`, once each.
class ModalAnswerer final : public QObject {
 public:
  struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttonCount;
    QRect geometry;
  };

  ModalAnswerer();

  std::vector<Box> boxes;
  std::function<void(QWidget*)> onDialog;
  // Called with each message box while it is open, before OK is pressed.
  std::function<void(QMessageBox*)> onBox;

  std::vector<QString> Texts() const;

 private:
  void Poll();

  QTimer poll_;
  QPointer<QWidget> lastDialog_;
};
