#pragma once

#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>
#include <QToolButton>

// A flat icon button: no caption, no frame until the pointer is over it, no
// keyboard focus, and a hint that wakes up after half a second (the
// application's HintStyle) and stays for two and a half.
class IconButton final : public QToolButton {
 public:
  static constexpr int HintDurationMs = 2500;

  // `disabled` may be null: Qt then greys the normal picture itself.
  IconButton(QWidget* parent, const char* name, QRect geometry, const QString& hint,
             const QImage& normal, const QImage& disabled = QImage());
};
