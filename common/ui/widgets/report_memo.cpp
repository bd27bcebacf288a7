#include "common/ui/widgets/report_memo.h"

#include <QPainter>

ReportMemo::ReportMemo(QWidget* parent) : QPlainTextEdit(parent) {}

bool ReportMemo::event(QEvent* event) {
  const bool handled = QPlainTextEdit::event(event);
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      update();  // the frame, which the text's own repaint leaves alone
      break;
    case QEvent::Paint:
      if (hasFocus() && frameWidth() > 0) {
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
      break;
    default:
      break;
  }
  return handled;
}
