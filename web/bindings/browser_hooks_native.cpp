#include "web/bindings/browser_hooks.h"

// The native replay runs without a page: nothing to tell, nothing to yield to.
void ShowRunProgress(const RunView&) {}
bool YieldToBrowser() { return false; }
