#pragma once

// The check that a demo's Attach refuses each null window object it uses,
// naming it.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

template <class Io>
struct IoMember {
  std::string name;
  std::function<void(Io&)> clear;  // sets that member to null
};

// `complete` holds every object; `attach` binds an Io to the demo.
template <class Io, class Attach>
void ExpectNullMembersRefused(const std::string& demo, const Io& complete,
                              const std::vector<IoMember<Io>>& members, Attach attach) {
  for (const IoMember<Io>& member : members) {
    SCOPED_TRACE(member.name);
    Io io = complete;
    member.clear(io);
    try {
      attach(io);
      ADD_FAILURE() << "a null " << member.name << " was taken";
    } catch (const std::invalid_argument& refusal) {
      EXPECT_EQ(std::string(refusal.what()), demo + "::Attach: " + member.name + " is null");
    }
  }
}
