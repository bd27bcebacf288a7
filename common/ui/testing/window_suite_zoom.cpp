// The shared suite's tests of the zoom: every control and font grows by the
// factor, each plot pixel becomes an exact block, factor 1 gives the window
// back pixel for pixel, and a zoom that does not fit is refused.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "common/ui/about/info_form.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/form/demo_form.h"
#include "common/ui/look/zoom.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/window_suite.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/raster_image.h"

namespace {
// The cast is unchecked, so `form` has to be a DemoForm in fact; another widget here would be
// undefined behaviour, not a failed test.
WindowZoom& ZoomOf(QWidget& form) { return static_cast<DemoForm&>(form).Zoom(); }

// QImage's == finds images of different formats unequal, so every picture compared in these tests
// is brought to RGB32 first.
QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The raster as a window zoomed `factor` times must show it: each pixel an
// exact block of `factor` x `factor`.
QImage RasterBlocks(const PlotPanel& panel, int factor) {
  const QImage raster = RasterImage(panel).convertToFormat(QImage::Format_RGB32);
  QImage blocks(raster.size() * factor, QImage::Format_RGB32);
  // Integer division picks the source pixel: with factor 3, columns 0 to 2 read raster column 0
  // and columns 3 to 5 read column 1.
  for (int y = 0; y < blocks.height(); ++y)
    for (int x = 0; x < blocks.width(); ++x)
      blocks.setPixel(x, y, raster.pixel(x / factor, y / factor));
  return blocks;
}

// A failing QVERIFY leaves only this helper, not the test that called it, so callers still check
// what the run should have changed.
void Run(QWidget& form) {
  auto* run = form.findChild<QAbstractButton*>(QStringLiteral("btnRun"));
  QVERIFY(run);
  run->click();
}

// pixelSize() is -1 for a font set in points; the rounded point size then stands in, so a ratio of
// two sizes works for either kind of font.
int FontSize(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
}
}  // namespace

void WindowSuite::zoomScalesEveryControlAndShowsEachPlotPixelAsABlock() {
  Form().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  Run(Form());
  // A cleared plot would match its blocks too easily, so the run must have drawn something before
  // the pictures are compared.
  QVERIFY(!SameRaster(PlotViewsOf(Form()).front()->Raster(), ClearedRaster()));
  const QImage atOne = Grab(Form());

  // The factor goes from 2 straight to 3, so sizes must be worked out from factor 1: scaling what
  // is already scaled would give 6 times, not 3.
  for (const int factor : {2, 3}) {
    ZoomOf(Form()).SetFactor(factor);
    QCOMPARE(Form().size(), table_.clientSize * factor);
    QCOMPARE(FontSize(Form().font()), 11 * factor);
    for (const ProgramTable::Layout& row : table_.layout) {
      const QWidget* control = Form().findChild<QWidget*>(QString::fromLatin1(row.name));
      QVERIFY2(control, row.name);
      QCOMPARE(control->geometry(),
               QRect(row.geometry.topLeft() * factor, row.geometry.size() * factor));
      // A row whose pixelSize is 0 states no font size, so only its place and size are checked.
      if (row.pixelSize) QCOMPARE(control->font().pixelSize(), row.pixelSize * factor);
    }
    for (const QToolButton* button : Form().findChildren<QToolButton*>()) {
      const QSize size = button->iconSize();
      // QIcon gives a pixmap no larger than it has, so an icon still holding only its factor 1
      // picture would come out too small here.
      QCOMPARE(button->icon().pixmap(size).size(), size);
      QVERIFY2(size.width() % factor == 0 && size.height() % factor == 0,
               qPrintable(button->objectName()));
    }
    const QImage zoomed = Grab(Form());
    QCOMPARE(zoomed.size(), table_.clientSize * factor);
    for (PlotView* view : PlotViewsOf(Form())) {
      const QPoint origin = view->mapTo(&Form(), QPoint(0, 0));
      // The view sits 2 pixels inside its frame at factor 1, thus 4 at factor 2 and 6 at factor 3.
      QCOMPARE(origin, view->parentWidget()->geometry().topLeft() + QPoint(2, 2) * factor);
      // The plot is cut out of the picture of the whole window, so anything painted over it would
      // also break the comparison.
      const QImage shown =
          zoomed.copy(QRect(origin, QSize(PlotPanel::Size, PlotPanel::Size) * factor));
      QVERIFY2(shown == RasterBlocks(view->Raster(), factor), qPrintable(view->objectName()));
    }
  }
  ZoomOf(Form()).SetFactor(1);
  QVERIFY(Grab(Form()) == atOne);
}

void WindowSuite::zoomedBoxesAndExplanationsGrowToo() {
  const int factor = 2;
  ExplanationsWindow* explanations = static_cast<DemoForm&>(Form()).Explanations();
  QVERIFY(explanations);
  // Size and font are read before SetFactor, as the base that the later values are measured
  // against.
  const QSize explanationsAtOne = explanations->size();
  const int explanationsFont = FontSize(explanations->font());
  ZoomOf(Form()).SetFactor(factor);
  Form().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  QCOMPARE(explanations->size(), explanationsAtOne * factor);
  QCOMPARE(FontSize(explanations->font()), explanationsFont * factor);

  // The answerer and its hooks must be in place before the click, because the dialog is answered
  // while click() is still running.
  ModalAnswerer answerer;
  answerer.closeAboutBoxes = true;
  QSize aboutSize;
  int aboutLabelFont = 0;
  answerer.onDialog = [&](QWidget* dialog) {
    // The hook copies the numbers while the dialog exists. If no about box comes, the font size
    // stays 0 and the comparisons below fail.
    if (const auto* about = qobject_cast<TInfoForm*>(dialog)) {
      aboutSize = about->size();
      aboutLabelFont = about->Label1->font().pixelSize();
    }
  };
  int boxFont = 0;
  answerer.onBox = [&](QMessageBox* box) { boxFont = FontSize(box->font()); };
  QAbstractButton* info = Form().findChild<QAbstractButton*>(QStringLiteral("btnInfo"));
  QVERIFY(info);
  info->click();
  QCOMPARE(aboutSize, QSize(TInfoForm::ClientWidth, TInfoForm::ClientHeight) * factor);
  QCOMPARE(aboutLabelFont, 15 * factor);

  // A bad field text brings a message box; its font follows the zoom.
  auto* field = Form().findChild<QLineEdit*>(QString::fromLatin1(table_.fields.front().name));
  QVERIFY(field);
  field->setText(QStringLiteral("abc"));
  Run(Form());
  QVERIFY(!answerer.boxes.empty());
  // A box without a parent takes nothing from the zoomed window, so its font gives the size at
  // factor 1.
  const int boxFontAtOne = FontSize(QMessageBox().font());
  QCOMPARE(boxFont, boxFontAtOne * factor);
}

void WindowSuite::zoomThatDoesNotFitIsRefusedWithTheLargestThatFits() {
  // The offscreen screen, 800 x 800, holds every main window once only.
  Form().show();
  QVERIFY(QTest::qWaitForWindowExposed(&Form()));
  ModalAnswerer answerer;
  // ExpectMessages performs the action and compares the boxes that came with the list; the text it
  // returns is empty when they agree and otherwise tells the difference.
  const QString refused = answerer.ExpectMessages(
      [&] { QTest::keyClick(&Form(), Qt::Key_Plus, Qt::ControlModifier); },
      {QStringLiteral("Powiększenie 2× nie zmieści się na ekranie. Największe, które się "
                      "zmieści, to 1×.")});
  QVERIFY2(refused.isEmpty(), qPrintable(refused));
  QCOMPARE(ZoomOf(Form()).Factor(), 1);
  QCOMPARE(Form().size(), table_.clientSize);

  // Asked for at the start, it is lowered and the message says so.
  program_ = {};
  ProgramOptions options;
  options.zoom = 3;
  const QString lowered = answerer.ExpectMessages(
      [&] {
        // The program is started inside the action so that a message raised during start-up
        // already meets the answerer.
        program_ = table_.start(options);
        Form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form()));
        // The event loop gets 50 ms more, for a message that comes only after the window is
        // exposed.
        QTest::qWait(50);
      },
      {QStringLiteral(
          "Powiększenie 3× nie zmieści się na ekranie, więc okno ma powiększenie 1×, największe, "
          "które się zmieści.")});
  QVERIFY2(lowered.isEmpty(), qPrintable(lowered));
  QCOMPARE(ZoomOf(Form()).Factor(), 1);
  QCOMPARE(Form().size(), table_.clientSize);
}
