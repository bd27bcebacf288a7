// The zoom on its own: which factor fits a desktop, how a frame is kept on
// it, and the keys on a form small enough to grow on the offscreen screen.

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "common/ui/form/demo_form.h"
#include "common/ui/look/zoom.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/window_test_main.h"

namespace {
// A 100 x 60 form with one label of known place and a 12-pixel font, so that each expected value
// below is a plain multiple of the factor.
class SmallForm final : public DemoForm {
 public:
  SmallForm() : DemoForm(QStringLiteral("Mała"), QSize(100, 60)) {
    label = AddLabel("Label1", QRect(5, 6, 80, 13), QStringLiteral("Eta"), 12);
  }
  QLabel* label;
};
}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

 private slots:
  // The expected factor is the largest whole n for which the client size times n, plus the frame
  // margins counted once, fits the desktop in both directions. It is held between 1 and the
  // largest zoom.
  void largestFittingFactor_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<int>("factor");
    // Only the top margin is set: a title bar 37 pixels high that does not grow with the zoom.
    const QMargins metacity(0, 37, 0, 0);
    // Height decides: 2 x 443 + 37 = 923 is more than 768.
    QTest::newRow("Tarsil, 1024 x 768") << QSize(315, 443) << metacity << QSize(1024, 768) << 1;
    // 923 now fits in 1080, but 3 x 443 + 37 = 1366 does not.
    QTest::newRow("Tarsil, 1920 x 1080") << QSize(315, 443) << metacity << QSize(1920, 1080) << 2;
    // 3 x 353 = 1059 and 3 x 625 = 1875 both fit; a fourth step would be 2500 wide.
    QTest::newRow("Mureth, 1920 x 1080, no frame")
        << QSize(625, 353) << QMargins() << QSize(1920, 1080) << 3;
    // The title bar alone costs a step here: 1059 + 37 = 1096 is more than 1080.
    QTest::newRow("Mureth, 1920 x 1080, its title bar")
        << QSize(625, 353) << metacity << QSize(1920, 1080) << 2;
    // Equality counts as fitting: 3 x 100 + 1 + 3 = 304 and 3 x 50 + 2 + 4 = 156.
    QTest::newRow("exactly the desktop")
        << QSize(100, 50) << QMargins(1, 2, 3, 4) << QSize(304, 156) << 3;
    QTest::newRow("a pixel short")
        << QSize(100, 50) << QMargins(1, 2, 3, 4) << QSize(303, 156) << 2;
    // The factor never drops below 1, even for a window larger than the desktop.
    QTest::newRow("not even once") << QSize(900, 900) << QMargins() << QSize(800, 600) << 1;
    // Size alone would allow 400 times, so the limit passed in decides.
    QTest::newRow("no further than the largest")
        << QSize(10, 10) << QMargins() << QSize(4000, 4000) << 8;
  }
  void largestFittingFactor() {
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QSize, desktop);
    QFETCH(int, factor);
    QCOMPARE(LargestFittingZoom(client, frame, desktop, zoom::Largest), factor);
  }

  void frameKeptWithinTheDesktop_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("kept");
    QTest::newRow("inside stays") << QRect(10, 20, 100, 100) << QRect(10, 20, 100, 100);
    // The frame is moved, not shrunk: 1024 - 200 = 824 and 768 - 100 = 668.
    QTest::newRow("past the right and bottom")
        << QRect(900, 700, 200, 100) << QRect(824, 668, 200, 100);
    QTest::newRow("past the left and top") << QRect(-50, -5, 200, 100) << QRect(0, 0, 200, 100);
    // Lining up the right edges would put the left one at 1024 - 1100 = -76, so the left edge
    // wins.
    QTest::newRow("too wide keeps the left edge")
        << QRect(300, 10, 1100, 100) << QRect(0, 10, 1100, 100);
  }
  void frameKeptWithinTheDesktop() {
    QFETCH(QRect, frame);
    QFETCH(QRect, kept);
    QCOMPARE(KeptWithin(frame, QRect(0, 0, 1024, 768)), kept);
  }

  void keysZoomInOutAndBack() {
    SmallForm form;
    // Far enough right that growth pushes the window off an 800-pixel screen: at factor 3 it would
    // end at 600 + 300 = 900 and has to be moved.
    form.move(600, 450);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect desktop = form.screen()->availableGeometry();
    struct Press {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      int factor;
    };
    // The presses act on one form in turn, so each factor follows from the one before it. Ctrl
    // with the equals key zooms in as plus does, the keypad keys count too, and minus at factor 1
    // changes nothing.
    const Press presses[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 2},
        {Qt::Key_Equal, Qt::ControlModifier, 3},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 4},
        {Qt::Key_Minus, Qt::ControlModifier, 3},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 2},
        {Qt::Key_0, Qt::ControlModifier, 1},
        {Qt::Key_Minus, Qt::ControlModifier, 1},
        {Qt::Key_Plus, Qt::ControlModifier, 2},
        {Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 1},
    };
    for (const Press& press : presses) {
      QTest::keyClick(&form, press.key, press.modifiers);
      QCOMPARE(form.Zoom().Factor(), press.factor);
      QCOMPARE(form.size(), QSize(100, 60) * press.factor);
      QCOMPARE(form.label->geometry(),
               QRect(QPoint(5, 6) * press.factor, QSize(80, 13) * press.factor));
      QCOMPARE(form.label->font().pixelSize(), 12 * press.factor);
      QTest::qWait(20);  // the platform moves the window in its own time
      // Back at factor 1 the window must return to its starting place, whatever moves the larger
      // sizes needed.
      if (press.factor == 1)
        QCOMPARE(form.pos(), QPoint(600, 450));
      else
        QVERIFY2(desktop.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("factor %1").arg(press.factor)));
    }
  }

  // The zoom goes with its window: a new one starts at 1, its windows at
  // their own size, and the hints have their own font back.
  void aNewWindowStartsUnzoomed() {
    // Taken before any zoom, because the tooltip font is shared by the whole application.
    const QFont hintFont = QToolTip::font();
    {
      // The inner scope destroys the zoomed form before the font is compared again.
      SmallForm zoomed;
      zoomed.Zoom().SetFactor(3);
      QCOMPARE(zoomed.size(), QSize(300, 180));
      QVERIFY(QToolTip::font() != hintFont);
    }
    QCOMPARE(QToolTip::font(), hintFont);
    SmallForm form;
    QCOMPARE(form.Zoom().Factor(), 1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(100, 60));
    QCOMPARE(form.label->font().pixelSize(), 12);
  }

  void aFactorThatDoesNotFitIsRefused() {
    SmallForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The offscreen screen, 800 pixels wide, holds the form's width and its
    // frame 7 times, not 8.
    QCOMPARE(form.screen()->availableGeometry().width(), 800);
    // Six presses take the factor from 1 to 7.
    for (int factor = 2; factor <= 7; ++factor)
      QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.Zoom().Factor(), 7);
    ModalAnswerer answerer;
    // The refused press is passed in as a function so that its message can be answered while the
    // press is being handled; an empty result means that exactly what was expected came up.
    const QString problem = answerer.ExpectMessages(
        [&] { QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier); },
        {QStringLiteral(
            "Powiększenie 8× nie zmieści się na ekranie. Największe, które się zmieści, to 7×.")});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // A refusal leaves both the factor and the window size as they were.
    QCOMPARE(form.Zoom().Factor(), 7);
    QCOMPARE(form.size(), QSize(700, 420));
  }
};

int main(int argc, char** argv) { return RunWindowTests<ZoomTest>(argc, argv, "Tarsil"); }

#include "zoom_test.moc"
