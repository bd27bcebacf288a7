#pragma once

#include <QPixmap>
#include <QWidget>

// An image control that stretches its picture to its own size, pixel for
// pixel without smoothing, leaving masked pixels see-through.
class StretchedPicture final : public QWidget {
 public:
  StretchedPicture(QWidget* parent, const QPixmap& picture);

  const QPixmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};
