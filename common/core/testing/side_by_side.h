#pragma once

#include <algorithm>
#include <initializer_list>

#include "common/core/plot_panel.h"

// Whether two rasters hold the same pixels.
inline bool SamePixels(const PlotPanel& a, const PlotPanel& b) {
  return std::equal(a.Pixels(), a.Pixels() + PlotPanel::Size * PlotPanel::Size, b.Pixels());
}

// A demo watched by a progress sink and the same demo without one, run
// through the same field texts: `run(rig, text)` makes one run of each,
// then `expectSame(watched, plain)` compares them. A sink that lets every
// run go on must change nothing a run leaves behind.
template <class Rig, class Run, class ExpectSame>
void RunSideBySide(Rig& watched, Rig& plain, std::initializer_list<const char*> texts, Run run,
                   ExpectSame expectSame) {
  for (const char* text : texts) {
    run(watched, text);
    run(plain, text);
    expectSame(watched, plain);
  }
}
