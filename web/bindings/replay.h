#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Replays a script of clicks and typing through a program started with the
// given seed (decimal text, or empty for the clock) and returns everything
// the window would show after each step as text: fields, notices, failure,
// report, the figures and a hash of each plot's pixels, and the CSV at the
// end. The native build and the WebAssembly build print the same text for
// the same script when their results agree bit for bit.
//
// One step a line: "set <field> <text to the end of the line>",
// "act <action>", "separator <character>", "safe on|off"; "#" starts a
// comment line. An unknown step is reported in the text, not skipped.
std::string Replay(const std::string& program, const std::string& seed, const std::string& script);

// FNV-1a over the 0x00BBGGRR values of a raster, as 16 hex digits.
std::string RasterHash(const std::uint32_t* pixels, std::size_t count);
