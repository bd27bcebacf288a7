// Wendor's window: the shared suite driven by Wendor's table, then what is
// Wendor's alone: the iteration total, the decision map, the neuron count
// read at once, the reading order of the messages, the reset that writes
// back the values in force.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <QLineSeries>

#include "common/ui/explanations/curve_chart.h"
#include "common/ui/explanations/explanations_window.h"
#include "common/ui/export/export_actions.h"
#include "common/ui/export/plot_menu.h"
#include "common/ui/testing/explanations_checks.h"
#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/raster_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "common/ui/widgets/edit_field.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "multilayer/core/hidden_lines.h"
#include "multilayer/ui/hidden_neurons.h"
#include "multilayer/ui/tests/wendor_table.h"
#include "multilayer/ui/wendor_program.h"

using wendor::TpForm;
using wendor::WendorProgram;

namespace {
// The map's 19 x 19 circles are all there: each white inside, outlined in
// a class colour on its left edge.
bool ShowsWholeMap(const PlotPanel& map) {
  for (int a = -9; a <= 9; ++a) {
    for (int b = -9; b <= 9; ++b) {
      const int x = 150 + 15 * b, y = 150 + 15 * a;
      const Colour outline = map.Pixel(x - 5, y);
      if (map.Pixel(x, y) != colours::White) return false;
      if (outline != colours::Green && outline != colours::Red) return false;
    }
  }
  return true;
}

// Notes what the two read fields show at the moment each message box
// appears, before it is answered.
class FieldsAtEachBox final : public QObject {
 public:
  FieldsAtEachBox(const QLineEdit& first, const QLineEdit& second)
      : first_(first), second_(second) {
    qApp->installEventFilter(this);
  }
  ~FieldsAtEachBox() override { qApp->removeEventFilter(this); }

  std::vector<std::pair<QString, QString>> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
      seen.emplace_back(first_.text(), second_.text());
    return false;
  }

 private:
  const QLineEdit& first_;
  const QLineEdit& second_;
};
// The item "Neurony ukryte" of `view`'s menu, opened and closed again.
const QAction* HiddenNeuronsItem(PlotView& view) {
  QMenu* menu = RightClickMenu(view);
  if (!menu) return nullptr;
  const QAction* found = nullptr;
  for (const QAction* a : menu->actions())
    if (a->text() == QString::fromUtf8(wendor::HiddenNeuronLinesOverlay::MenuText)) found = a;
  menu->close();
  return found;
}

QRgb Rgb(Colour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// How far the centre of pixel (x, y) lies from the nearest of `lines`.
double DistanceToLines(int x, int y, const std::vector<HiddenLine>& lines) {
  double nearest = 1e9;
  for (const HiddenLine& line : lines) {
    const double dx = line.x1 - line.x0, dy = line.y1 - line.y0;
    const double px = x + 0.5 - line.x0, py = y + 0.5 - line.y0;
    const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    nearest = std::min(nearest, std::hypot(px - t * dx, py - t * dy));
  }
  return nearest;
}

// The map view as shown differs from its raster at the middle of each of
// the network's lines, and only near them.
void ExpectLinesOverRaster(PlotView& view, const TwoLayerNetwork& network) {
  const std::vector<HiddenLine> lines = HiddenNeuronLines(network);
  QVERIFY(!lines.empty());
  const QImage shown = view.grab().toImage();
  QCOMPARE(shown.size(), QSize(PlotPanel::Size, PlotPanel::Size));
  const PlotPanel& raster = view.Raster();
  for (int y = 0; y < PlotPanel::Size; ++y)
    for (int x = 0; x < PlotPanel::Size; ++x)
      if (shown.pixel(x, y) != Rgb(raster.Pixel(x, y)))
        QVERIFY2(DistanceToLines(x, y, lines) < 3.0,
                 qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
  for (const HiddenLine& line : lines) {
    const int x = std::min(299, static_cast<int>((line.x0 + line.x1) / 2));
    const int y = std::min(299, static_cast<int>((line.y0 + line.y1) / 2));
    QVERIFY2(shown.pixel(x, y) != Rgb(raster.Pixel(x, y)),
             qPrintable(QString::number(line.neuron)));
  }
}
}  // namespace

class WendorWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WendorProgram> program;
  TpForm& Form() { return *program->pForm; }
  const PlotPanel& Samples() { return Form().imgL->Raster(); }
  const PlotPanel& Map() { return Form().imgR->Raster(); }

 private slots:
  void init() { program = wendor::CreateWendor(); }
  void cleanup() { program.reset(); }

  // One default run: 1002 steps, crosses of both classes, the last step's
  // cross green at its centre (class A), the whole map; the iteration total
  // adds up whatever the field showed.
  void aRunAddsItsEpochToTheTotalAndPaintsTheMap() {
    TpForm& form = Form();
    ModalAnswerer answerer;
    form.btnRun->click();
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("1000"));
    QCOMPARE(program->run.Counts().runSteps, 1002);
    QVERIFY(CountPixels(Samples(), colours::Green) > 0);
    QVERIFY(CountPixels(Samples(), colours::Red) > 0);
    const TwoLayerNetwork& net = program->run.Network();
    const int column = 150 + int(std::nearbyint(35 * net.x()[1]));
    const int row = 150 + int(std::nearbyint(35 * net.x()[2]));
    QCOMPARE(Samples().Pixel(column, row), colours::Green);
    QVERIFY(ShowsWholeMap(Map()));
    form.edtIterCount->setText(QStringLiteral("7"));
    QTest::keyClick(form.edtIterCount, Qt::Key_Return);
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("2000"));
    QVERIFY(answerer.boxes.empty());
  }

  // A count typed and followed by Enter is trained at once, without a reset.
  void enterRightAfterTypingRunsWithTheNewCount() {
    TpForm& form = Form();
    form.edtN->selectAll();
    QTest::keyClicks(form.edtN, QStringLiteral("3"));
    QTest::keyClick(form.edtN, Qt::Key_Return);
    QCOMPARE(program->run.Network().N(), 3);
    QCOMPARE(form.edtN->text(), QStringLiteral("3"));
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("1000"));
  }

  // Both fields bad: the count is told first and has its fallback before
  // the epoch size is read; the map is whole after the run.
  void bothBadAreToldInReadingOrder() {
    TpForm& form = Form();
    form.edtN->setText(QStringLiteral("abc"));
    form.edtEpoch->setText(QStringLiteral("xyz"));
    FieldsAtEachBox fields(*form.edtN, *form.edtEpoch);
    ModalAnswerer answerer;
    form.btnRun->click();
    QCOMPARE(answerer.boxes.size(), size_t{2});
    const std::vector<std::pair<QString, QString>> expected{
        {QStringLiteral("abc"), QStringLiteral("xyz")},
        {QStringLiteral("6"), QStringLiteral("xyz")},
    };
    QVERIFY(fields.seen == expected);
    QCOMPARE(form.edtN->text(), QStringLiteral("6"));
    QCOMPARE(form.edtEpoch->text(), QStringLiteral("100"));
    QVERIFY(ShowsWholeMap(Map()));
  }

  // The reset writes back the values of the last run, not the start-up
  // ones and not what was typed since.
  void resetPutsTheValuesInForceBack() {
    TpForm& form = Form();
    form.edtN->setText(QStringLiteral("3"));
    form.edtEpoch->setText(QStringLiteral("50"));
    form.btnRun->click();
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("50"));
    form.edtN->setText(QStringLiteral("9"));
    form.edtEpoch->setText(QStringLiteral("77"));
    QTest::mouseClick(form.btnReset, Qt::LeftButton);
    QCOMPARE(form.edtN->text(), QStringLiteral("3"));
    QCOMPARE(form.edtEpoch->text(), QStringLiteral("50"));
    QCOMPARE(form.edtIterCount->text(), QStringLiteral("0"));
    QVERIFY(SameRaster(Samples(), ClearedRaster()));
    QVERIFY(SameRaster(Map(), ClearedRaster()));
  }

  // "Neurony ukryte", unchecked at first, chosen in one menu and checked in
  // both: the map view shows a black line where the neuron with a positive
  // output weight switches and a sky-blue one for the negative, over a
  // raster that stays as it was, and the pictures copied are the rasters.
  void hiddenNeuronLinesAreOverTheMapNotInIt() {
    TpForm& form = Form();
    TwoLayerNetwork::State s = program->run.Network().Values();
    s.N = 2;
    // x1 = 1 is column 187.5; x2 = -2 is row 75.
    s.W[0][1] = -1, s.W[1][1] = 1, s.W[2][1] = 0, s.V[1] = 0.5;
    s.W[0][2] = 2, s.W[1][2] = 0, s.W[2][2] = 1, s.V[2] = -0.5;
    program->run.SetNetwork(TwoLayerNetwork(s));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const PlotPanel map = Map();
    QString why;
    QVERIFY2(ImageShowsRaster(form.imgR->grab().toImage(), Map(), &why), qPrintable(why));
    for (PlotView* view : {form.imgL, form.imgR}) {
      const QAction* item = HiddenNeuronsItem(*view);
      QVERIFY(item && item->isCheckable() && !item->isChecked());
    }
    QMenu* menu = RightClickMenu(*form.imgL);
    QVERIFY(menu);
    QVERIFY(ChooseItem(*menu, QString::fromUtf8(wendor::HiddenNeuronLinesOverlay::MenuText)));
    QVERIFY(HiddenNeuronsItem(*form.imgR)->isChecked());
    QVERIFY(HiddenNeuronsItem(*form.imgL)->isChecked());
    const QImage shown = form.imgR->grab().toImage();
    QCOMPARE(shown.pixel(187, 150), Rgb(hidden_lines::Positive));
    QCOMPARE(shown.pixel(150, 75), Rgb(hidden_lines::Negative));
    ExpectLinesOverRaster(*form.imgR, program->run.Network());
    QVERIFY(SameRaster(Map(), map));
    QVERIFY2(ImageShowsRaster(form.imgL->grab().toImage(), Samples(), &why), qPrintable(why));

    menu = RightClickMenu(*form.imgR);
    QVERIFY(menu);
    QApplication::clipboard()->clear();
    QVERIFY(ChooseItem(*menu, QString::fromUtf8(PlotMenu::CopyImageText)));
    QVERIFY2(ImageShowsRaster(QApplication::clipboard()->image(), Map(), &why), qPrintable(why));
    QVERIFY2(ImageShowsRaster(WindowPicture(form).copy(300, 0, 300, 300), Map(), &why),
             qPrintable(why));

    menu = RightClickMenu(*form.imgR);
    QVERIFY(ChooseItem(*menu, QString::fromUtf8(wendor::HiddenNeuronLinesOverlay::MenuText)));
    QVERIFY2(ImageShowsRaster(form.imgR->grab().toImage(), Map(), &why), qPrintable(why));
  }

  // The lines are the network's as it stands after each action.
  void hiddenNeuronLinesFollowTheNetwork() {
    TpForm& form = Form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QMenu* menu = RightClickMenu(*form.imgR);
    QVERIFY(menu);
    QVERIFY(ChooseItem(*menu, QString::fromUtf8(wendor::HiddenNeuronLinesOverlay::MenuText)));
    ModalAnswerer answerer;
    for (IconButton* button : {form.btnRun, form.btnReset, form.btnRun}) {
      QTest::mouseClick(button, Qt::LeftButton);
      ExpectLinesOverRaster(*form.imgR, program->run.Network());
    }
    QVERIFY(answerer.boxes.empty());
  }

  // While a long run's box is up, the map shows the lines of the network
  // as the run has taken it so far.
  void hiddenNeuronLinesFollowALongRun() {
    TpForm& form = Form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QMenu* menu = RightClickMenu(*form.imgR);
    QVERIFY(menu);
    QVERIFY(ChooseItem(*menu, QString::fromUtf8(wendor::HiddenNeuronLinesOverlay::MenuText)));
    const std::vector<HiddenLine> atStart = HiddenNeuronLines(program->run.Network());
    bool checked = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* box = form.findChild<QProgressDialog*>(QStringLiteral("RunProgress"));
      if (!box || !box->isVisible()) return;
      poll.stop();
      QVERIFY(HiddenNeuronLines(program->run.Network()) != atStart);
      ExpectLinesOverRaster(*form.imgR, program->run.Network());
      checked = true;
      if (auto* przerwij = box->findChild<QPushButton*>())
        QTest::mouseClick(przerwij, Qt::LeftButton);
    });
    poll.start(10);
    form.edtEpoch->setText(QStringLiteral("2147483647"));
    QTest::mouseClick(form.btnRun, Qt::LeftButton);
    QVERIFY(checked);
    ExpectLinesOverRaster(*form.imgR, program->run.Network());
  }

  // "Objaśnienia" after a default run: its steps, its error over them and
  // the map's agreement out of 361 points.
  void explanationsShowTheStepsAndTheMap() {
    Form().Explanations()->Open();
    QTest::mouseClick(Form().btnRun, Qt::LeftButton);
    const QStringList rows = ShownFigures(*Form().Explanations());
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], QStringLiteral("Kroki od inicjalizacji: 1002"));
    QVERIFY2(rows[1].endsWith(QStringLiteral(" (1002 kroki)")), qPrintable(rows[1]));
    QVERIFY2(rows[2].endsWith(QStringLiteral(" z 361)")), qPrintable(rows[2]));
  }

  // The chart under the legend draws the run's two curves, point by point.
  void theChartDrawsTheRunsCurves() {
    Form().Explanations()->Open();
    QTest::mouseClick(Form().btnRun, Qt::LeftButton);
    const CurveChart* chart = Form().Explanations()->Chart();
    QVERIFY(chart);
    const BackpropCounts& counts = program->run.Counts();
    const LearningCurve* curves[] = {&counts.squaredError, &counts.mapAgreement};
    QCOMPARE(chart->Lines().size(), 2);
    for (int i = 0; i < 2; ++i) {
      const QList<QPointF> drawn = chart->Lines()[i]->points();
      const auto points = curves[i]->Points();
      QCOMPARE(drawn.size(), static_cast<qsizetype>(points.size()));
      for (qsizetype k = 0; k < drawn.size(); ++k)
        QCOMPARE(drawn[k], QPointF(static_cast<double>(points[static_cast<std::size_t>(k)].at),
                                   points[static_cast<std::size_t>(k)].Mean()));
    }
    // A default run: ten stretches of 100 steps, a map every 100 steps.
    QCOMPARE(chart->Lines()[0]->points().size(), 10);
    QCOMPARE(chart->Lines()[1]->points().size(), 11);
  }
};

int main(int argc, char** argv) {
  return RunProgramWindowTests<WendorWindowTest>(argc, argv, WendorTable());
}

#include "wendor_window_test.moc"
