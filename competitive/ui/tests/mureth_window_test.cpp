// Mureth's window: the shared suite driven by Mureth's table, then what is
// Mureth's alone: the prototypes and palette, the Voronoi button, the range
// message, Enter in the class-count field with its reset.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/core/progress_sink.h"
#include "common/core/to_pixel.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/export/plot_menu.h"
#include "common/ui/testing/explanations_checks.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/raster_image.h"
#include "competitive/core/voronoi_map.h"
#include "competitive/ui/mureth_program.h"
#include "competitive/ui/tests/mureth_table.h"

using mureth::MurethProgram;
using mureth::TkForm;

namespace {
const QString NotInteger =
    QStringLiteral("Wprowadzony ciąg znaków nie jest liczbą typu integer ..");
const QString OutOfRange =
    QStringLiteral("Liczba klas powinna się zawierać w przedziale od 2 do 32 ..");

// Any fixed seed: it pins the draws after start-up, so that the tests do
// not depend on the clock.
constexpr std::uint64_t FixedSeed = 20240607;

enum Trigger {
  RunButton,
  LeftPlotClick,
  RightPlotClick,
  ReturnInEpoch,
  KeypadInEpoch,
  ReturnInClass,
  KeypadInClass
};

// Lets a run go on until `samples` are behind it.
class StopAt final : public ProgressSink {
 public:
  explicit StopAt(std::int64_t samples) : samples_(samples) {}
  bool GoOn(std::int64_t done, std::int64_t) override { return done < samples_; }

 private:
  std::int64_t samples_;
};

// The colour of the marks' crosses at their centres.
constexpr QRgb MarkColour = qRgb(255, 0, 255);
}  // namespace

class MurethWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MurethProgram> program;
  TkForm& Form() { return *program->kForm; }
  const PlotPanel& Left() { return Form().imgL->Raster(); }
  const PlotPanel& Right() { return Form().imgR->Raster(); }
  const PrototypeLayer& Layer() { return program->demo.Layer(); }

  void Fire(Trigger trigger) {
    TkForm& form = Form();
    switch (trigger) {
      case RunButton: QTest::mouseClick(form.btnRun, Qt::LeftButton); break;
      case LeftPlotClick: QTest::mouseClick(form.imgL, Qt::LeftButton, {}, QPoint(37, 201)); break;
      case RightPlotClick: QTest::mouseClick(form.imgR, Qt::LeftButton, {}, QPoint(250, 20)); break;
      case ReturnInEpoch: QTest::keyClick(form.edtNLoop, Qt::Key_Return); break;
      case KeypadInEpoch: QTest::keyClick(form.edtNLoop, Qt::Key_Enter, Qt::KeypadModifier); break;
      case ReturnInClass: QTest::keyClick(form.edtNClass, Qt::Key_Return); break;
      case KeypadInClass: QTest::keyClick(form.edtNClass, Qt::Key_Enter, Qt::KeypadModifier); break;
    }
  }

  // Pins the generator, resets, and runs once: the left panel then holds
  // black circles only, and the pen holds the next run's colour, which for
  // this seed is not black.
  void FirstRunFromFixedPrototypes() {
    program->random.Seed(FixedSeed);
    Form().btnReset->click();
    Form().btnRun->click();
    QVERIFY(CountInside(Left(), colours::Black) > 0);
    QVERIFY(Left().PenColor() != colours::Black);
  }

 private slots:
  void init() { program = mureth::CreateMureth(); }
  void cleanup() { program.reset(); }

  // The start-up reset placed the nine prototypes and filled the palette;
  // the trail pen is black and two pixels wide.
  void startUpPlacesThePrototypes() {
    QCOMPARE(Left().PenColor(), colours::Black);
    QCOMPARE(Left().PenWidth(), 2);
    // The start-up reset placed the nine prototypes and filled the palette.
    QCOMPARE(Layer().ClassCount(), 9);
    QCOMPARE(Layer().EpochSize(), 200);
    bool placed = false, painted = false;
    for (int i = 0; i < 9; ++i) placed = placed || Layer().Wx()[i] != 0.0 || Layer().Wy()[i] != 0.0;
    for (Colour colour : Layer().Palette()) painted = painted || colour != colours::Black;
    QVERIFY(placed);
    QVERIFY(painted);
  }

  // After a first run in black, each trigger trains once more. Only Enter
  // in the class-count field resets first: then the left panel holds that
  // run's black circles alone and the map is cleared; every other trigger
  // adds circles in the next colour and leaves the map as it was painted.
  void everyTriggerTrains_data() {
    QTest::addColumn<int>("trigger");
    QTest::addColumn<bool>("resetsFirst");
    QTest::newRow("run button") << int(RunButton) << false;
    QTest::newRow("click on the left plot") << int(LeftPlotClick) << false;
    QTest::newRow("click on the right plot") << int(RightPlotClick) << false;
    QTest::newRow("Return in edtNLoop") << int(ReturnInEpoch) << false;
    QTest::newRow("keypad Enter in edtNLoop") << int(KeypadInEpoch) << false;
    QTest::newRow("Return in edtNClass") << int(ReturnInClass) << true;
    QTest::newRow("keypad Enter in edtNClass") << int(KeypadInClass) << true;
  }
  void everyTriggerTrains() {
    QFETCH(int, trigger);
    QFETCH(bool, resetsFirst);
    FirstRunFromFixedPrototypes();
    Form().SpeedButton1->click();
    const PlotPanel mapBefore = Right();
    QVERIFY(!SameRaster(mapBefore, ClearedRaster()));
    const Colour nextColour = Left().PenColor();
    ModalAnswerer answerer;
    Fire(Trigger(trigger));
    QVERIFY(answerer.boxes.empty());
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("200"));
    QCOMPARE(Form().edtNClass->text(), QStringLiteral("9"));
    if (resetsFirst) {
      QVERIFY(SameRaster(Right(), ClearedRaster()));
      QCOMPARE(CountPixels(Left(), nextColour), 0);
      QCOMPARE(CountPixels(Left(), colours::Black) + CountPixels(Left(), colours::White),
               PlotPanel::Size * PlotPanel::Size);
      QVERIFY(CountInside(Left(), colours::Black) > 0);
    } else {
      QVERIFY(SameRaster(Right(), mapBefore));
      QVERIFY(CountInside(Left(), nextColour) > 0);
      QVERIFY(CountInside(Left(), colours::Black) > 0);  // the first run's circles stay
    }
  }

  // The Voronoi button paints the map of the prototypes as they stand and
  // leaves the trails alone; a run does not repaint it.
  void voronoiButtonPaintsTheRightPanel() {
    FirstRunFromFixedPrototypes();
    const PlotPanel trails = Left();
    QTest::mouseClick(Form().SpeedButton1, Qt::LeftButton);
    PlotPanel expected;
    DrawVoronoi(Layer(), expected);
    QVERIFY(SameRaster(Right(), expected));
    QVERIFY(!SameRaster(Right(), ClearedRaster()));
    QVERIFY(SameRaster(Left(), trails));
    Form().btnRun->click();
    QVERIFY(SameRaster(Right(), expected));
    // Painted again, it follows the trained prototypes.
    Form().SpeedButton1->click();
    DrawVoronoi(Layer(), expected);
    QVERIFY(SameRaster(Right(), expected));
  }

  // The range message, and texts typed before Enter in the class-count
  // field, which reads once for its reset and once for its run.
  void parameterTextsAreToldAndReplaced_data() {
    QTest::addColumn<QString>("epoch");
    QTest::addColumn<QString>("classes");
    QTest::addColumn<bool>("enterInClass");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("epochAfter");
    QTest::addColumn<QString>("classesAfter");
    QTest::addColumn<int>("epochUsed");
    QTest::addColumn<int>("classesUsed");
    const QStringList none;
    QTest::newRow("1 class") << "200"
                             << "1" << false << QStringList{OutOfRange} << "200"
                             << "9" << 200 << 9;
    QTest::newRow("33 classes") << "200"
                                << "33" << false << QStringList{OutOfRange} << "200"
                                << "9" << 200 << 9;
    QTest::newRow("classes not a number, Enter: told once")
        << "200"
        << "abc" << true << QStringList{NotInteger} << "200"
        << "9" << 200 << 9;
    QTest::newRow("bad epoch, classes out of range: epoch first")
        << "x"
        << "0" << false << QStringList{NotInteger, OutOfRange} << "200"
        << "9" << 200 << 9;
    QTest::newRow("both bad, Enter in edtNClass: told once each")
        << "x"
        << "abc" << true << QStringList{NotInteger, NotInteger} << "200"
        << "9" << 200 << 9;
  }
  void parameterTextsAreToldAndReplaced() {
    QFETCH(QString, epoch);
    QFETCH(QString, classes);
    QFETCH(bool, enterInClass);
    QFETCH(QStringList, messages);
    QFETCH(QString, epochAfter);
    QFETCH(QString, classesAfter);
    QFETCH(int, epochUsed);
    QFETCH(int, classesUsed);
    FirstRunFromFixedPrototypes();
    const Colour nextColour = Left().PenColor();
    Form().edtNLoop->setText(epoch);
    Form().edtNClass->setText(classes);
    ModalAnswerer answerer;
    Fire(enterInClass ? ReturnInClass : RunButton);
    const std::vector<QString> texts = answerer.Texts();
    QCOMPARE(QStringList(texts.begin(), texts.end()), messages);
    for (const ModalAnswerer::Box& box : answerer.boxes) {
      QCOMPARE(box.title, QStringLiteral("Mureth"));
      QCOMPARE(box.icon, QMessageBox::NoIcon);
      QCOMPARE(box.buttonCount, 1);
    }
    QCOMPARE(Form().edtNLoop->text(), epochAfter);
    QCOMPARE(Form().edtNClass->text(), classesAfter);
    QCOMPARE(Layer().EpochSize(), epochUsed);
    QCOMPARE(Layer().ClassCount(), classesUsed);
    // The run went on with the values read; only Enter in edtNClass reset first.
    if (enterInClass) {
      QCOMPARE(CountPixels(Left(), nextColour), 0);
      QVERIFY(CountInside(Left(), colours::Black) > 0);
    } else {
      QVERIFY(CountInside(Left(), nextColour) > 0);
      QVERIFY(CountInside(Left(), colours::Black) > 0);
    }
  }

  // The reset reads both fields, places fresh prototypes, clears both
  // panels and sets the trail pen back, but keeps the palette.
  void resetClearsBothPanelsAndKeepsThePalette() {
    FirstRunFromFixedPrototypes();
    Form().SpeedButton1->click();
    const auto palette = Layer().Palette();
    const auto wx = Layer().Wx();
    Form().edtNLoop->setText(QStringLiteral("150"));
    Form().edtNClass->setText(QStringLiteral("5"));
    ModalAnswerer answerer;
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    QVERIFY(answerer.boxes.empty());
    QVERIFY(SameRaster(Left(), ClearedRaster()));
    QVERIFY(SameRaster(Right(), ClearedRaster()));
    QCOMPARE(Left().PenColor(), colours::Black);
    QCOMPARE(Left().PenWidth(), 2);
    QCOMPARE(Layer().EpochSize(), 150);
    QCOMPARE(Layer().ClassCount(), 5);
    QCOMPARE(Form().edtNLoop->text(), QStringLiteral("150"));
    QCOMPARE(Form().edtNClass->text(), QStringLiteral("5"));
    QVERIFY(Layer().Palette() == palette);
    QVERIFY(Layer().Wx() != wx);
  }

  // A huge epoch draws nothing for minutes. At each refresh of its box the
  // left plot marks where the prototypes stand now, over the picture and
  // not in it; the marks go with the run, and the picture is the one the
  // same run, stopped after as many samples, draws without a window.
  void longRunMarksThePrototypesOverTheLeftPlot() {
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    program->random.Seed(FixedSeed);
    Form().btnReset->click();
    const PlotPanel afterReset = Left();
    const PrototypeLayer atStart = Layer();
    const ClockRandom randomAtStart = program->random;

    QList<QPoint> marked, prototypes;
    QImage shownDuring;
    PlotPanel rasterDuring;
    QTimer poll;
    QElapsedTimer boxUp;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* box = Form().findChild<QProgressDialog*>(QStringLiteral("RunProgress"));
      if (!box || !box->isVisible()) return;
      if (!boxUp.isValid()) boxUp.start();
      // Marks that never come fail the test below instead of hanging it.
      if (Form().imgL->MarksShown().isEmpty() && boxUp.elapsed() < 3000) return;
      // Painted now, while the run waits for this answer.
      shownDuring = Form().imgL->grab().toImage();
      marked = Form().imgL->MarksShown();
      for (std::int32_t i = 0; i < Layer().ClassCount(); ++i)
        prototypes << QPoint(ToPixel(PrototypeLayer::PixelsPerUnit, Layer().Wx()[i]),
                             ToPixel(PrototypeLayer::PixelsPerUnit, Layer().Wy()[i]));
      rasterDuring = Left();
      if (auto* przerwij = box->findChild<QPushButton*>())
        QTest::mouseClick(przerwij, Qt::LeftButton);
      poll.stop();
    });
    poll.start(10);
    Form().edtNLoop->setText(QStringLiteral("2147483647"));
    QTest::mouseClick(Form().btnRun, Qt::LeftButton);

    QCOMPARE(prototypes.size(), 9);
    QCOMPARE(marked, prototypes);
    for (const QPoint& p : prototypes)
      QVERIFY2(shownDuring.pixel(p) == MarkColour,
               qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    // Inside the first epoch the run itself had drawn nothing.
    QVERIFY(SameRaster(rasterDuring, afterReset));

    // The run is over: no marks, the plot shows its raster alone.
    QVERIFY(Form().imgL->grab().toImage() == RasterImage(Left()));
    QVERIFY(Form().imgL->MarksShown().isEmpty());
    std::int64_t samples = 0;
    for (const std::int64_t wins : Layer().Counts().wins) samples += wins;
    QVERIFY(samples > 0);
    ClockRandom random = randomAtStart;
    PrototypeLayer::State startValues;
    startValues.ClassCount = atStart.ClassCount();
    startValues.EpochSize = 2147483647;
    startValues.Wx = atStart.Wx();
    startValues.Wy = atStart.Wy();
    PrototypeLayer replay(random, startValues);
    PlotPanel replayed = afterReset;
    StopAt stop(samples);
    replay.RunEpochs(replayed, &stop);
    QVERIFY(replay.Wx() == Layer().Wx() && replay.Wy() == Layer().Wy());
    QVERIFY(SameRaster(Left(), replayed));
    QVERIFY(!SameRaster(Left(), afterReset));
  }

  // "Objaśnienia" lists every prototype in use, 32 of them.
  void explanationsListEveryPrototypeInUse() {
    Form().Explanations()->Open();
    Form().edtNClass->setText(QStringLiteral("32"));
    QTest::mouseClick(Form().btnReset, Qt::LeftButton);
    QTest::mouseClick(Form().btnRun, Qt::LeftButton);
    const QStringList rows = ShownFigures(*Form().Explanations());
    QCOMPARE(rows.size(), 1 + 32);
    QVERIFY2(rows[0].endsWith(QStringLiteral(" (2010 próbek)")), qPrintable(rows[0]));
    QVERIFY2(rows[32].startsWith(QStringLiteral("Prototyp 32: x = ")), qPrintable(rows[32]));
  }

  // The plot menu's checkable item switches the map's look for the rest of
  // the session, and every plot's menu shows the same choice; Objaśnienia
  // then shows each prototype's colour beside it.
  void plotMenuSwitchesTheSafeColours() {
    const QString item = QString::fromUtf8(PlotMenu::SafeColoursText);
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    const auto action = [&](PlotView& view) -> QAction* {
      QMenu* menu = RightClickMenu(view);
      if (!menu) return nullptr;
      for (QAction* a : menu->actions())
        if (a->text() == item) return a;
      menu->close();
      return nullptr;
    };
    QAction* onRight = action(*Form().imgR);
    QVERIFY(onRight);
    QVERIFY(onRight->isCheckable());
    QVERIFY(!onRight->isChecked());
    QVERIFY(ChooseItem(*qobject_cast<QMenu*>(QApplication::activePopupWidget()), item));
    QVERIFY(program->demo.SafeColours());
    QAction* onLeft = action(*Form().imgL);
    QVERIFY(onLeft && onLeft->isChecked());
    QApplication::activePopupWidget()->close();

    FirstRunFromFixedPrototypes();
    Form().Explanations()->Open();
    QTest::mouseClick(Form().SpeedButton1, Qt::LeftButton);
    QVERIFY(CountInside(Right(), colours::Black) > 0);  // the numbers
    QTableWidget* table = Form().Explanations()->FigureTable();
    for (int row = 1; row < table->rowCount(); ++row) {
      const QPixmap swatch = table->item(row, 0)->data(Qt::DecorationRole).value<QPixmap>();
      QVERIFY(!swatch.isNull());
      const Colour c = Layer().SafeMapColours()[static_cast<std::size_t>(row - 1)];
      QCOMPARE(swatch.toImage().pixel(5, 5), qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  }

  void safeColoursFromTheCommandLine() {
    ProgramOptions options;
    options.safeColours = true;
    program = mureth::CreateMureth(options);
    QVERIFY(program->demo.SafeColours());
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    QMenu* menu = RightClickMenu(*Form().imgL);
    QVERIFY(menu);
    bool checked = false;
    for (const QAction* a : menu->actions())
      checked =
          checked || (a->text() == QString::fromUtf8(PlotMenu::SafeColoursText) && a->isChecked());
    menu->close();
    QVERIFY(checked);
  }
};

int main(int argc, char** argv) {
  return RunProgramWindowTests<MurethWindowTest>(argc, argv, MurethTable());
}

#include "mureth_window_test.moc"
