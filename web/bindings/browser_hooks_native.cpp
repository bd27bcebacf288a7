#include "web/bindings/browser_hooks.h"

// The native replay runs without a page: nothing to tell, nothing to yield
// to, and no run is ever paced.
void ShowRunProgress(const RunView&) {}
bool YieldToBrowser() { return false; }
void ShowPacedSample(std::int64_t, std::int64_t, const std::vector<const std::uint32_t*>&,
                     const std::string&, const std::string&, bool,
                     const std::vector<std::int32_t>&) {}
PaceRequest TakePaceRequest() { return {PaceRequest::Finish}; }
bool PacedRunAsked() { return false; }
void SleepInBrowser(int) {}
