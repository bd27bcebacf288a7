/*
 * Zooms widgets by multiplying sizes recorded once, not the current ones, so rounding and repeated
 * zooms do not add up. ScaleOne has Record store a widget's base sizes as dynamic properties on
 * first contact, then applies whichever properties exist. WindowZoom drives this through
 * zoom::Scale: SetFactor treats the windows that exist, and its application-wide event filter
 * those polished or shown later. The two functions at the end are plain geometry and share no
 * state with the rest.
 */
#include "common/ui/look/zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QToolTip>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {
// The sizes a widget had before its first zoom, kept as its properties.
constexpr const char* Recorded = "zoom.recorded";
constexpr const char* Geometry = "zoom.geometry";
constexpr const char* FixedSize = "zoom.fixedSize";
constexpr const char* WindowSize = "zoom.windowSize";
constexpr const char* Font = "zoom.font";
constexpr const char* Lines = "zoom.lines";
constexpr const char* Icon = "zoom.icon";
constexpr const char* IconSize = "zoom.iconSize";
constexpr const char* Picture = "zoom.picture";
// Not a size but a mark on a parent, set by PlacedByHand and read when its children are recorded;
// it must be set before their first scaling.
constexpr const char* ByHand = "zoom.byHand";

bool HasFrameOfItsOwn(const QFrame& frame) {
  // Styled frames keep the style's width; these draw the line width.
  switch (frame.frameShape()) {
    case QFrame::Box:
    case QFrame::Panel:
    case QFrame::WinPanel:
    case QFrame::HLine:
    case QFrame::VLine: return true;
    default: return false;
  }
}

// Stores only what applies to this widget: a missing property later tells ScaleOne to leave that
// aspect alone. Must run before the widget itself is first scaled.
void Record(QWidget& widget) {
  widget.setProperty(Recorded, true);
  const QWidget* parent = widget.parentWidget();
  if (!widget.isWindow() && parent && parent->property(ByHand).toBool())
    widget.setProperty(Geometry, widget.geometry());
  if (widget.minimumSize() == widget.maximumSize())
    widget.setProperty(FixedSize, widget.minimumSize());
  else if (widget.windowType() == Qt::Window)
    widget.setProperty(WindowSize, widget.size());
  // Other children inherit their font, and the window's is already scaled when they are recorded:
  // 10 pt at factor 2 would be recorded as 20 and set to 40.
  if (widget.isWindow() || widget.testAttribute(Qt::WA_SetFont))
    widget.setProperty(Font, widget.font());
  if (const auto* frame = qobject_cast<QFrame*>(&widget); frame && HasFrameOfItsOwn(*frame))
    widget.setProperty(Lines, QPoint(frame->lineWidth(), frame->midLineWidth()));
  if (const auto* button = qobject_cast<QAbstractButton*>(&widget);
      button && !button->icon().isNull()) {
    widget.setProperty(Icon, button->icon());
    widget.setProperty(IconSize, button->iconSize());
  }
  if (const auto* label = qobject_cast<QLabel*>(&widget); label && !label->pixmap().isNull())
    widget.setProperty(Picture, label->pixmap());
}

QFont Scaled(QFont font, int factor) {
  // A font is sized in pixels or in points, and the measure not in use reads -1. Percentage letter
  // spacing grows with the font by itself; absolute spacing does not.
  if (font.pixelSize() > 0)
    font.setPixelSize(font.pixelSize() * factor);
  else
    font.setPointSizeF(font.pointSizeF() * factor);
  if (font.letterSpacingType() == QFont::AbsoluteSpacing)
    font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * factor);
  return font;
}

QPixmap Scaled(const QPixmap& picture, int factor) {
  // Factor 1 hands back the recorded picture untouched. At 3, a 16x16 picture becomes 48x48, each
  // pixel a 3x3 block.
  if (factor == 1) return picture;
  return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon Scaled(const QIcon& icon, QSize size, int factor) {
  if (factor == 1) return icon;
  QIcon scaled;
  // The disabled picture is enlarged too; otherwise Qt would derive one from the normal picture
  // and lose any the icon brings itself.
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
    scaled.addPixmap(Scaled(icon.pixmap(size, 1.0, mode), factor), mode);
  return scaled;
}

void ScaleOne(QWidget& widget, int factor) {
  if (!widget.property(Recorded).toBool()) Record(widget);
  if (const QVariant fixed = widget.property(FixedSize); fixed.isValid())
    widget.setFixedSize(fixed.toSize() * factor);
  if (const QVariant size = widget.property(WindowSize); size.isValid())
    widget.resize(size.toSize() * factor);
  if (const QVariant place = widget.property(Geometry); place.isValid()) {
    const QRect base = place.toRect();
    // Position and size are multiplied apart, since QRect's right edge is left + width - 1: (10,
    // 5) sized 20x8 becomes (30, 15) sized 60x24 at 3. This follows setFixedSize, because the old
    // limits would cut the new size.
    widget.setGeometry(QRect(base.topLeft() * factor, base.size() * factor));
  }
  if (const QVariant font = widget.property(Font); font.isValid())
    widget.setFont(Scaled(font.value<QFont>(), factor));
  if (const QVariant lines = widget.property(Lines); lines.isValid()) {
    // The cast holds because Record stores Lines only for a QFrame; Icon and Picture vouch for
    // their types likewise.
    auto* frame = static_cast<QFrame*>(&widget);
    frame->setLineWidth(lines.toPoint().x() * factor);
    frame->setMidLineWidth(lines.toPoint().y() * factor);
  }
  if (const QVariant icon = widget.property(Icon); icon.isValid()) {
    auto* button = static_cast<QAbstractButton*>(&widget);
    const QSize size = widget.property(IconSize).toSize();
    button->setIcon(Scaled(icon.value<QIcon>(), size, factor));
    button->setIconSize(size * factor);
  }
  if (const QVariant picture = widget.property(Picture); picture.isValid())
    static_cast<QLabel*>(&widget)->setPixmap(Scaled(picture.value<QPixmap>(), factor));
}

// Tooltips get their size from the QToolTip font that SetFactor scales; scaling them here as well
// would enlarge them twice.
bool Scalable(const QWidget& window) {
  const Qt::WindowType type = window.windowType();
  return type != Qt::ToolTip && type != Qt::Desktop;
}

}  // namespace

WindowZoom::~WindowZoom() {
  if (baseHintFont_) QToolTip::setFont(*baseHintFont_);
}

void WindowZoom::SetFactor(int factor) {
  factor = std::clamp(factor, 1, zoom::Largest);
  if (factor == factor_) return;
  if (!watching_) {
    qApp->installEventFilter(this);
    watching_ = true;
  }
  // Set before any window is scaled, because eventFilter uses it for windows polished or shown
  // meanwhile.
  factor_ = factor;
  // Taken once, so going from 2 to 3 gives three times the original font, not six.
  if (!baseHintFont_) baseHintFont_ = QToolTip::font();
  QToolTip::setFont(Scaled(*baseHintFont_, factor));
  for (QWidget* window : QApplication::topLevelWidgets())
    if (Scalable(*window)) zoom::Scale(*window, factor);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  // Each window as it is polished (before a box or menu takes its size from
  // its font) and as it is shown, when the factor has changed.
  if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
    // At factor 1 a window without a record is left alone, and one with a record gets its base
    // sizes back. Handling both events does no harm, as each pass starts from the record.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->isWindow() && Scalable(*widget) &&
        (factor_ != 1 || widget->property(Recorded).toBool()))
      zoom::Scale(*widget, factor_);
  }
  return false;
}

namespace zoom {

void Scale(QWidget& window, int factor) {
  ScaleOne(window, factor);
  for (QWidget* child : window.findChildren<QWidget*>()) ScaleOne(*child, factor);
}

void PlacedByHand(QWidget& widget) { widget.setProperty(ByHand, true); }

}  // namespace zoom

int LargestFittingZoom(QSize clientSize, QMargins frame, QSize desktop, int largest) {
  for (int factor = largest; factor > 1; --factor) {
    // The frame is added after multiplying, as it does not grow: 400x300 with 8 across and 34 down
    // is 1208x934 at 3 and fits 1280x1000; at 4 it is 1608 wide and does not.
    const QSize outer = (clientSize * factor).grownBy(frame);
    if (outer.width() <= desktop.width() && outer.height() <= desktop.height()) return factor;
  }
  return 1;
}

QRect KeptWithin(QRect frame, QRect desktop) {
  // In a room of 1000 from 0, a length of 300 starting at 900 moves to 700; a length of 1200 would
  // give -200, which max lifts to 0.
  const auto within = [](int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
  };
  frame.moveTo(within(frame.left(), frame.width(), desktop.left(), desktop.width()),
               within(frame.top(), frame.height(), desktop.top(), desktop.height()));
  return frame;
}
