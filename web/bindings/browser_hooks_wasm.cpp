#include <emscripten.h>

#include "common/core/plot_panel.h"
#include "web/bindings/browser_hooks.h"

// Module's hook and flag are set by the page before an action starts.
EM_JS(void, web_show_progress,
      (double done, double total, const char* line, const void* plots, int count, int size,
       const double* lines, int lineValues),
      {
        if (!Module["onRunProgress"]) return;
        const rasters = [];
        for (let i = 0; i < count; ++i) {
          const at = HEAPU32[(plots >> 2) + i] >> 2;
          rasters.push(HEAPU32.subarray(at, at + size));
        }
        const overlay = HEAPF64.slice(lines >> 3, (lines >> 3) + lineValues);
        Module["onRunProgress"](done, total, UTF8ToString(line), rasters, overlay);
      });
EM_JS(int, web_stop_requested, (), { return Module["stopRequested"] ? 1 : 0; });

void ShowRunProgress(std::int64_t done, std::int64_t total, const std::string& line,
                     const std::vector<const std::uint32_t*>& plots,
                     const std::vector<double>& lines) {
  web_show_progress(static_cast<double>(done), static_cast<double>(total), line.c_str(),
                    plots.data(), static_cast<int>(plots.size()), PlotPanel::Size * PlotPanel::Size,
                    lines.data(), static_cast<int>(lines.size()));
}

bool YieldToBrowser() {
  emscripten_sleep(0);
  return web_stop_requested() != 0;
}
