#include "web/bindings/browser_hooks.h"

// The native replay runs without a page: nothing to tell, nothing to yield to.
void ShowRunProgress(std::int64_t, std::int64_t, const std::string&,
                     const std::vector<const std::uint32_t*>&, const std::vector<double>&) {}
bool YieldToBrowser() { return false; }
