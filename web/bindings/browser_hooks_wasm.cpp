#include <emscripten.h>

#include "common/core/plot_panel.h"
#include "web/bindings/browser_hooks.h"

// Module's hook and flag are set by the page before an action starts.
EM_JS(void, web_show_progress,
      (double done, double total, const char* line, const void* plots, int count, int size), {
        if (!Module["onRunProgress"]) return;
        const rasters = [];
        for (let i = 0; i < count; ++i) {
          const at = HEAPU32[(plots >> 2) + i] >> 2;
          rasters.push(HEAPU32.subarray(at, at + size));
        }
        Module["onRunProgress"](done, total, UTF8ToString(line), rasters);
      });
EM_JS(int, web_stop_requested, (), { return Module["stopRequested"] ? 1 : 0; });
EM_JS(void, web_show_paced,
      (double done, double total, const void* plots, int count, int size, const char* details,
       const char* spoken, int announce, const void* marks, int markCount),
      {
        if (!Module["onPacedSample"]) return;
        const rasters = [];
        for (let i = 0; i < count; ++i) {
          const at = HEAPU32[(plots >> 2) + i] >> 2;
          rasters.push(HEAPU32.subarray(at, at + size));
        }
        const points = Array.from(HEAP32.subarray(marks >> 2, (marks >> 2) + markCount));
        Module["onPacedSample"](done, total, rasters, UTF8ToString(details), UTF8ToString(spoken),
                                announce > 0, points);
      });
// Module.pace = {active, mode: "step" | "play" | "finish" | "stop", granted, perSecond}: the
// page's pacing controls, read here so that the page never calls in while the run waits.
EM_JS(int, web_pace_active, (), { return Module["pace"] && Module["pace"].active ? 1 : 0; });
EM_JS(int, web_pace_mode, (), {
  const pace = Module["pace"];
  const modes = [ "step", "play", "finish", "stop" ];
  const mode = pace ? modes.indexOf(pace.mode) : -1;
  return mode < 0 ? 2 : mode;
});
EM_JS(int, web_pace_take_grant, (), {
  const pace = Module["pace"];
  if (!pace || !(pace.granted > 0)) return 0;
  pace.granted -= 1;
  return 1;
});
EM_JS(int, web_pace_per_second, (), { return Module["pace"] ? Module["pace"].perSecond | 0 : 10; });

void ShowRunProgress(std::int64_t done, std::int64_t total, const std::string& line,
                     const std::vector<const std::uint32_t*>& plots) {
  web_show_progress(static_cast<double>(done), static_cast<double>(total), line.c_str(),
                    plots.data(), static_cast<int>(plots.size()),
                    PlotPanel::Size * PlotPanel::Size);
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
  if (request.mode == PaceRequest::Step) request.granted = web_pace_take_grant() != 0;
  request.perSecond = web_pace_per_second();
  return request;
}

bool PacedRunAsked() { return web_pace_active() != 0; }

void SleepInBrowser(int ms) { emscripten_sleep(static_cast<unsigned>(ms)); }

bool YieldToBrowser() {
  emscripten_sleep(0);
  return web_stop_requested() != 0;
}
