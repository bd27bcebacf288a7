/*
 * Joins a training run inside the module to the JavaScript page around it. Progress and paced
 * samples go out through functions the page hangs on Module; stop and pacing wishes come back by
 * reading Module's properties. The page gets to handle clicks while emscripten_sleep has the run
 * suspended, so a changed property is noticed by the reads that follow such a sleep.
 */
#include <emscripten.h>
#include <emscripten/val.h>

#include "common/core/plot_panel.h"
#include "web/bindings/browser_hooks.h"

using emscripten::val;

// Module's hook and flag are set by the page before an action starts.
EM_JS(int, web_stop_requested, (), { return Module["stopRequested"] ? 1 : 0; });
EM_JS(void, web_show_paced,
      (double done, double total, const void* plots, int count, int size, const char* details,
       const char* spoken, int announce, const void* marks, int markCount),
      {
        if (!Module["onPacedSample"]) return;
        const rasters = [];
        for (let i = 0; i < count; ++i) {
          // A byte address shifted right by two indexes the 32-bit heap view: with plots at 4096
          // and i = 1 this reads HEAPU32[1025], and the pointer found there is shifted the same
          // way to reach its pixels.
          const at = HEAPU32[(plots >> 2) + i] >> 2;
          // subarray shares the module's memory without copying, whereas the marks below are
          // copied by Array.from and may be kept.
          rasters.push(HEAPU32.subarray(at, at + size));
        }
        const points = Array.from(HEAP32.subarray(marks >> 2, (marks >> 2) + markCount));
        Module["onPacedSample"](done, total, rasters, UTF8ToString(details), UTF8ToString(spoken),
                                announce > 0, points);
      });
// Module.pace = {active, mode: "step" | "play" | "finish" | "stop", granted, perSecond}: the
// page's pacing controls, read here so that the page never calls in while the run waits.
EM_JS(int, web_pace_active, (), { return Module["pace"] && Module["pace"].active ? 1 : 0; });
// The list's order must match PaceRequest::Mode, since TakePaceRequest casts the index to it. A
// missing pace object or an unknown mode gives 2, the index of "finish".
EM_JS(int, web_pace_mode, (), {
  const pace = Module["pace"];
  const modes = [ "step", "play", "finish", "stop" ];
  const mode = pace ? modes.indexOf(pace.mode) : -1;
  return mode < 0 ? 2 : mode;
});
// Uses up one grant a call: granted = 2 answers 1, 1, then 0. The negated test also turns away an
// undefined count.
EM_JS(int, web_pace_take_grant, (), {
  const pace = Module["pace"];
  if (!pace || !(pace.granted > 0)) return 0;
  pace.granted -= 1;
  return 1;
});
// The 10 applies when there is no pace object; with one, "| 0" drops fractions and turns an
// undefined rate into 0.
EM_JS(int, web_pace_per_second, (), { return Module["pace"] ? Module["pace"].perSecond | 0 : 10; });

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
  // slice makes a copy that the page owns, so unlike the plots these numbers outlive the run's
  // next step.
  report.set(
      "lines",
      val(emscripten::typed_memory_view(view.lines.size(), view.lines.data())).call<val>("slice"));
  hook(report);
}

void ShowPacedSample(std::int64_t done, std::int64_t total,
                     const std::vector<const std::uint32_t*>& plots, const std::string& details,
                     const std::string& spoken, bool announce,
                     const std::vector<std::int32_t>& marks) {
  web_show_paced(static_cast<double>(done), static_cast<double>(total), plots.data(),
                 static_cast<int>(plots.size()), PlotPanel::Size * PlotPanel::Size, details.c_str(),
                 spoken.c_str(), announce ? 1 : 0, marks.data(), static_cast<int>(marks.size()));
}

PaceRequest TakePaceRequest() {
  PaceRequest request;
  request.mode = static_cast<PaceRequest::Mode>(web_pace_mode());
  // Grants are taken in step mode alone, so those left over in another mode stay on the page's
  // count.
  if (request.mode == PaceRequest::Step) request.granted = web_pace_take_grant() != 0;
  request.perSecond = web_pace_per_second();
  return request;
}

bool PacedRunAsked() { return web_pace_active() != 0; }

void SleepInBrowser(int ms) { emscripten_sleep(static_cast<unsigned>(ms)); }

bool YieldToBrowser() {
  // Even a sleep of 0 gives the browser a turn. The flag is read afterwards so that a stop clicked
  // during that turn counts at once.
  emscripten_sleep(0);
  return web_stop_requested() != 0;
}
