#include "common/ui/widgets/report_memo.h"

#include <QPainter>

ReportMemo::ReportMemo(QWidget* parent) : QPlainTextEdit(parent) {}

bool ReportMemo::event(QEvent* event) {
  // The memo's own paint events draw its frame (the text has a widget of
  // its own); a change of focus repaints only the text, so the frame is
  // asked for here.
  const bool handled = QPlainTextEdit::event(event);
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
  if (event->type() == QEvent::Paint && hasFocus() && frameWidth() > 0) {
    // Over the frame alone: the text area covers the rest.
    QPainter painter(this);
    const int width = frameWidth();
    const QColor ring = palette().color(QPalette::Highlight);
    const QRect all = rect();
    painter.fillRect(QRect(all.left(), all.top(), all.width(), width), ring);
    painter.fillRect(QRect(all.left(), all.bottom() + 1 - width, all.width(), width), ring);
    painter.fillRect(QRect(all.left(), all.top(), width, all.height()), ring);
    painter.fillRect(QRect(all.right() + 1 - width, all.top(), width, all.height()), ring);
  }
  return handled;
}
