#pragma once

#include <QMessageBox>

// A modal message box with one OK button and the application title as its
// caption, centred on the screen when it appears.
class CentredMessageBox final : public QMessageBox {
 public:
  CentredMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};
