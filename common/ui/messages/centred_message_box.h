#pragma once

#include <QMessageBox>

class FrameCentring;

// A modal message box with one OK button and the application title as its
// caption, its frame centred on the screen when it appears.
class CentredMessageBox final : public QMessageBox {
 public:
  CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FrameCentring* centring_;
};
