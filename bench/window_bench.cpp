// The default actions through the programs' real windows: the button's
// click, the action, and the paint of everything it left to repaint, as the
// event loop paints it once the click returns. The native core's benchmarks
// leave the window out; these are what a user of the desktop waits for.
//   window_benchmarks [Google Benchmark options]   (offscreen unless told)

#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <initializer_list>

#include "common/ui/program/demo_application.h"
#include "common/ui/widgets/icon_button.h"
#include "common/ui/widgets/plot_view.h"
#include "competitive/ui/mureth_form.h"
#include "competitive/ui/mureth_program.h"
#include "multilayer/ui/wendor_form.h"
#include "multilayer/ui/wendor_program.h"
#include "perceptron/ui/tarsil_form.h"
#include "perceptron/ui/tarsil_program.h"

namespace {

// Counts the plots' paints, so that the figures show the views were painted
// inside the timed loop and not after it.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
  int paints = 0;
};

void TimeClicks(benchmark::State& state, QWidget& window, QAbstractButton& button,
                std::initializer_list<QWidget*> plots) {
  window.show();
  QApplication::processEvents();  // the first paint of the window is not the action's
  PaintCounter counter;
  for (QWidget* plot : plots) plot->installEventFilter(&counter);
  for (auto _ : state) {
    button.click();
    QApplication::processEvents();
  }
  state.counters["plot_paints"] =
      benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

void BM_TarsilRunWindow(benchmark::State& state) {
  const auto program = tarsil::CreateTarsil({.seed = 7});
  tarsil::TpForm& form = *program->pForm;
  TimeClicks(state, form, *form.btnRun, {form.img});
}
BENCHMARK(BM_TarsilRunWindow)->Unit(benchmark::kMicrosecond);

void BM_TarsilResetWindow(benchmark::State& state) {
  const auto program = tarsil::CreateTarsil({.seed = 7});
  tarsil::TpForm& form = *program->pForm;
  TimeClicks(state, form, *form.btnReset, {form.img});
}
BENCHMARK(BM_TarsilResetWindow)->Unit(benchmark::kMicrosecond);

void BM_WendorRunWindow(benchmark::State& state) {
  const auto program = wendor::CreateWendor({.seed = 11});
  wendor::TpForm& form = *program->pForm;
  TimeClicks(state, form, *form.btnRun, {form.imgL, form.imgR});
}
BENCHMARK(BM_WendorRunWindow)->Unit(benchmark::kMicrosecond);

void BM_WendorResetWindow(benchmark::State& state) {
  const auto program = wendor::CreateWendor({.seed = 11});
  wendor::TpForm& form = *program->pForm;
  TimeClicks(state, form, *form.btnReset, {form.imgL, form.imgR});
}
BENCHMARK(BM_WendorResetWindow)->Unit(benchmark::kMicrosecond);

void BM_MurethRunWindow(benchmark::State& state) {
  const auto program = mureth::CreateMureth({.seed = 5});
  mureth::TkForm& form = *program->kForm;
  TimeClicks(state, form, *form.btnRun, {form.imgL, form.imgR});
}
BENCHMARK(BM_MurethRunWindow)->Unit(benchmark::kMicrosecond);

void BM_MurethResetWindow(benchmark::State& state) {
  const auto program = mureth::CreateMureth({.seed = 5});
  mureth::TkForm& form = *program->kForm;
  TimeClicks(state, form, *form.btnReset, {form.imgL, form.imgR});
}
BENCHMARK(BM_MurethResetWindow)->Unit(benchmark::kMicrosecond);

void BM_VoronoiWindow(benchmark::State& state) {
  const auto program = mureth::CreateMureth({.seed = 5});
  mureth::TkForm& form = *program->kForm;
  TimeClicks(state, form, *form.SpeedButton1, {form.imgL, form.imgR});
}
BENCHMARK(BM_VoronoiWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Numbers in the fields read with full stops, whatever the machine's settings.
  qunsetenv("LC_ALL");
  qputenv("LC_NUMERIC", "C");
  QApplication application(argc, argv);
  PrepareApplication(application);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
