/*
 * Sets up a flat, picture-only tool button entirely in its constructor.
 */
#include "common/ui/widgets/icon_button.h"

#include <QPixmap>

IconButton::IconButton(QWidget* parent, const char* name, QRect geometry, const QString& hint,
                       const QImage& normal, const QImage& disabled)
    : QToolButton(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(geometry);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
  if (!disabled.isNull()) icon.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled);
  setIcon(icon);
  // The icon area matches the normal picture, so that picture is not scaled down to a style's
  // default size.
  setIconSize(normal.size());
  setToolTip(hint);
  setToolTipDuration(HintDurationMs);
  // With no caption, the hint also names the button for screen readers.
  setAccessibleName(hint);
}
