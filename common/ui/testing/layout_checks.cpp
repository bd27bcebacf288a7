/*
 * Checks a window's looks and its closing against expected values: single controls, the main
 * window's frame and colours, and the end of the program by a button. CheckLayoutControl picks its
 * checks by the control's class and uses InkOf to prove that a caption is not cut off.
 * CheckFixedMainWindow and CheckCloseButtonEndsTheProgram show the form themselves, and the latter
 * also runs the application's event loop until the form closes.
 */
#include "common/ui/testing/layout_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "common/ui/about/info_form.h"

// Draws the text on a transparent image with a 20-pixel margin and unites the pixels that got ink.
// A label of 100 x 13 gets an image of 140 x 53; ink at image x 18 comes back as -2, left of the
// label.
QRect InkOf(const QLabel& label) {
  constexpr int Border = 20;
  QImage surface(label.width() + 2 * Border, label.height() + 2 * Border, QImage::Format_ARGB32);
  surface.fill(Qt::transparent);
  {
    QPainter painter(&surface);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    const QRect area = label.contentsRect().translated(Border, Border);
    // The same line placement as in the label, without its clipping.
    painter.drawText(area.adjusted(0, 0, Border, 0), int(label.alignment()), label.text());
  }
  // Starts null, so the first inked pixel sets it. Alpha of 96 or less, the faint edge of smoothed
  // letters, does not count. A text without clear ink leaves the rectangle null.
  QRect ink;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      if (qAlpha(surface.pixel(x, y)) > 96) ink |= QRect(x, y, 1, 1);
  return ink.translated(-Border, -Border);
}

// A control may pass through several of the class checks below; one of another class is checked
// only for parent, geometry and font size.
void CheckLayoutControl(QWidget& form, const QString& name, const QRect& geometry,
                        const QString& text, int pixelSize, const QString& hint) {
  auto* control = form.findChild<QWidget*>(name);
  QVERIFY(control);
  // findChild also searches nested children, so a control sitting inside a panel is found above
  // and fails here.
  QCOMPARE(control->parentWidget(), &form);
  QCOMPARE(control->geometry(), geometry);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->text(), text);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // The whole caption is visible: drawn without the label's bounds, it
    // puts no ink outside them.
    const QRect ink = InkOf(*label);
    // The geometry is relative to the form and the ink to the label, so only the size is taken. A
    // label 100 wide covers x 0 to 99, and ink at 100 fails. A null rectangle is contained in
    // nothing, so a blank caption fails too.
    QVERIFY2(QRect(QPoint(0, 0), geometry.size()).contains(ink),
             qPrintable(QStringLiteral("%1 inks %2..%3 x %4..%5")
                            .arg(text)
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(ink.top())
                            .arg(ink.bottom())));
  }
  if (auto* field = qobject_cast<QLineEdit*>(control)) {
    QCOMPARE(field->text(), text);
    QVERIFY(field->font().bold());
    QVERIFY(!field->isReadOnly());
    // The field must keep the application's own text colour, unlike the navy labels.
    QCOMPARE(field->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
  }
  if (auto* button = qobject_cast<QToolButton*>(control)) {
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(button->accessibleName(), hint);
    QCOMPARE(button->toolTipDuration(), 2500);
    QVERIFY(button->autoRaise());
    QVERIFY(button->text().isEmpty());
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
  }
  // QLabel is a QFrame as well, so without the test of the name every label would be held to the
  // panel's bevel.
  if (auto* panel = qobject_cast<QFrame*>(control);
      panel && name.startsWith(QStringLiteral("Panel"))) {
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    QCOMPARE(panel->lineWidth(), 1);
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
  }
  if (pixelSize != 0) QCOMPARE(control->font().pixelSize(), pixelSize);
}

void CheckFixedMainWindow(QWidget& form, const QString& caption, const QSize& clientSize) {
  QCOMPARE(form.windowTitle(), caption);
  QCOMPARE(form.size(), clientSize);
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  QCOMPARE(form.minimumSize(), clientSize);
  QCOMPARE(form.maximumSize(), clientSize);
  const Qt::WindowFlags flags = form.windowFlags();
  QVERIFY(flags & Qt::Window);
  QVERIFY(flags & Qt::CustomizeWindowHint);
  QVERIFY(flags & Qt::WindowTitleHint);
  // One of these four flags is enough to fail.
  QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // The platform gets the caption as it is, with nothing appended.
  QCOMPARE(form.windowHandle()->title(), caption);
  QVERIFY(form.autoFillBackground());
  QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
  QCOMPARE(form.font().pixelSize(), 11);
}

void CheckCloseButtonEndsTheProgram(QWidget& form, QAbstractButton& closeButton) {
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
  // Delayed until exec() runs, so that closing the last window ends a loop that has already
  // started.
  QTimer::singleShot(0, &form, [&closeButton] { QTest::mouseClick(&closeButton, Qt::LeftButton); });
  QTimer safety;  // in case the loop does not end by itself
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  safety.start(5000);
  const int exitCode = QApplication::exec();
  QCOMPARE(exitCode, 0);
  QVERIFY(!form.isVisible());
  QCOMPARE(lastClosed.count(), 1);
}

// Hidden boxes count too as long as they are not deleted, since topLevelWidgets() does not look at
// visibility.
int TopLevelAboutBoxes() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<TInfoForm*>(widget)) ++count;
  }
  return count;
}
