#include "web/bindings/web_progress.h"

#include "common/core/progress_text.h"
#include "web/bindings/browser_hooks.h"

void WebProgress::Refresh(std::int64_t done, std::int64_t total) {
  ShowRunProgress(done, total, Line(done, total), plots_);
}

// Przerwij, pressed while the browser had its turn, ends the run.
void WebProgress::Turn() {
  if (YieldToBrowser()) RequestStop();
}

std::string WebProgress::Line(std::int64_t done, std::int64_t total) const {
  return ProgressLine(unit_, done, total);
}
