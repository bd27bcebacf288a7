#include <emscripten.h>
#include <emscripten/val.h>

#include "common/core/plot_panel.h"
#include "web/bindings/browser_hooks.h"

using emscripten::val;

// Module's hook and flag are set by the page before an action starts.
EM_JS(int, web_stop_requested, (), { return Module["stopRequested"] ? 1 : 0; });

// The rasters as views of the module's memory, valid until the run goes on
// (the page paints them at once); figures and marks as plain values.
void ShowRunProgress(const RunView& view) {
  const val hook = val::module_property("onRunProgress");
  if (hook.isUndefined()) return;
  val report = val::object();
  report.set("done", static_cast<double>(view.done));
  report.set("total", static_cast<double>(view.total));
  report.set("line", view.line);
  val plots = val::array();
  for (const std::uint32_t* pixels : view.plots)
    plots.call<void>("push",
                     val(emscripten::typed_memory_view(PlotPanel::Size * PlotPanel::Size, pixels)));
  report.set("plots", plots);
  val figures = val::array();
  for (const FigureLine& figure : view.figures) {
    val line = val::object();
    line.set("label", figure.label);
    line.set("value", figure.value);
    line.set("swatch", figure.swatch);
    figures.call<void>("push", line);
  }
  report.set("figures", figures);
  val marks = val::array();
  for (const std::vector<std::int32_t>& points : view.marks) {
    val list = val::array();
    for (const std::int32_t point : points) list.call<void>("push", point);
    marks.call<void>("push", list);
  }
  report.set("marks", marks);
  report.set(
      "lines",
      val(emscripten::typed_memory_view(view.lines.size(), view.lines.data())).call<val>("slice"));
  hook(report);
}

bool YieldToBrowser() {
  emscripten_sleep(0);
  return web_stop_requested() != 0;
}
