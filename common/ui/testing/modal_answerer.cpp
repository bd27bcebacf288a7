#include "common/ui/testing/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>

ModalAnswerer::ModalAnswerer() {
  poll_.setInterval(10);
  connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::Poll);
  poll_.start();
}

std::vector<QString> ModalAnswerer::Texts() const {
  std::vector<QString> texts;
  for (const Box& box : boxes) texts.push_back(box.text);
  return texts;
}

void ModalAnswerer::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    boxes.push_back({box->windowTitle(), box->text(), box->icon(),
                     static_cast<int>(box->buttons().size()), box->geometry()});
    if (onBox) onBox(box);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    else box->reject();
    return;
  }
  if (modal != lastDialog_) {
    lastDialog_ = modal;
    if (onDialog) onDialog(modal);
  }
}
