#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// Each demo is handed the window's objects in one Io struct. Its members are
// named after the window control they stand for (edtNLoop, imgL, Memo1, …);
// the notice box and the progress sink, which are no control, by their role.
//
// Attach refuses a null object that the demo uses: bound to it, the demo
// would fail only at its first reset or run, far from the cause. The
// progress sink alone may be null (a run is then never asked).
struct IoObject {
  const void* object;
  const char* member;
};

// Throws std::invalid_argument naming the first null object, as
// "Demo::Attach: member is null".
inline void RequireAttached(std::string_view demo, std::initializer_list<IoObject> objects) {
  for (const IoObject& o : objects) {
    if (o.object != nullptr) continue;
    throw std::invalid_argument(std::string(demo) + "::Attach: " + o.member + " is null");
  }
}
