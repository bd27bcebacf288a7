/*
 * Drives a program from a script and writes down what it shows as text that two builds can
 * compare. Replay splits the script into lines, applies each to the program and, after an action,
 * lets Show append notices, failure, fields, report, figures, plot hashes and overlay lines.
 * Pixels enter as hashes, and overlay coordinates with a fixed number of decimals.
 */
#include "web/bindings/replay.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "web/bindings/web_program.h"

std::string RasterHash(const std::uint32_t* pixels, std::size_t count) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (std::size_t i = 0; i < count; ++i) {
    // Bytes are taken by shifting, lowest first, so 0x00BBGGRR is hashed as RR, GG, BB, 00
    // whatever the machine's byte order.
    for (int byte = 0; byte < 4; ++byte) {
      hash ^= (pixels[i] >> (8 * byte)) & 0xFF;
      hash *= 0x100000001B3ULL;
    }
  }
  // Sixteen digits and the closing zero; %016 pads with zeros, so the length is fixed.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

namespace {

std::optional<std::uint64_t> SeedOf(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

// The parts of one line of the replay's text, then its end. Plain strings:
// a string stream would bring the library's locales into the site's module.
void Line(std::string& out, std::initializer_list<std::string_view> parts) {
  // The views may point into temporaries such as std::to_string(i), which live until the caller's
  // whole statement ends. They must not be kept beyond this call.
  for (const std::string_view part : parts) out.append(part);
  out.push_back('\n');
}

void Show(WebProgram& program, std::string& out) {
  for (const std::string& notice : program.TakeNotices()) Line(out, {"notice ", notice});
  const std::string failure = program.TakeFailure();
  if (!failure.empty()) Line(out, {"failure ", failure});
  for (const std::string& name : program.FieldNames()) {
    Line(out, {"field ", name, " = ", program.Field(name)});
  }
  for (const std::string& line : program.Report()) Line(out, {"report ", line});
  for (const FigureLine& figure : program.Figures()) {
    const std::string swatch =
        figure.swatch >= 0 ? " (" + std::to_string(figure.swatch) + ")" : std::string();
    Line(out, {"figure ", figure.label, " = ", figure.value, swatch});
  }
  for (int i = 0; i < program.PlotCount(); ++i) {
    const PlotPanel& plot = program.Plot(i);
    Line(out, {"plot ", std::to_string(i), " ",
               RasterHash(plot.Pixels(), PlotPanel::Size * PlotPanel::Size)});
  }
  // What the page draws over the plots, to a millionth of a pixel.
  const std::vector<double> lines = program.OverlayLines();
  // Testing at + 5 keeps an incomplete group at the end from being read: ten values give two
  // lines, twelve give two as well.
  for (std::size_t at = 0; at + 5 <= lines.size(); at += 5) {
    char text[128];
    std::snprintf(text, sizeof text, "line %.6f %.6f %.6f %.6f %06llx\n", lines[at], lines[at + 1],
                  lines[at + 2], lines[at + 3], static_cast<unsigned long long>(lines[at + 4]));
    out.append(text);
  }
}

}  // namespace

std::string Replay(const std::string& name, const std::string& seed, const std::string& script) {
  std::string out;
  auto program = StartProgram(name, {SeedOf(seed), '.'});
  // Kept beside the program because a session step starts a fresh one, which must begin with the
  // separator now in use.
  SeparatorChar separatorNow = '.';
  if (!program) return "no program " + name + "\n";
  Line(out, {"start ", name});
  Show(*program, out);
  for (std::size_t from = 0; from < script.size();) {
    // Without a further newline find gives npos, and min cuts it to the script's end, so a last
    // line lacking its newline still runs.
    const std::size_t end = std::min(script.find('\n', from), script.size());
    const std::string line = script.substr(from, end - from);
    from = end + 1;
    if (line.empty() || line[0] == '#') continue;
    Line(out, {"> ", line});
    const std::size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (verb == "set") {
      // Only the first space divides: "set edtN 5 6" puts "5 6" into edtN, and "set edtN" empties
      // it.
      const std::size_t gap = rest.find(' ');
      program->SetField(rest.substr(0, gap), gap == std::string::npos ? "" : rest.substr(gap + 1));
      // Steps that continue here skip Show, so their effect appears in the text after the next
      // action.
      continue;
    } else if (verb == "act") {
      if (!program->Act(rest)) Line(out, {"unknown action"});
    } else if (verb == "separator") {
      const auto separator = SeparatorChar::FromUtf8(rest);
      if (separator) program->SetSeparator(*separator);
      if (separator) separatorNow = *separator;
      continue;
    } else if (verb == "safe") {
      program->SetSafeColours(rest == "on");
      continue;
    } else if (verb == "session") {
      // The session's text, then taken into a fresh program of another
      // seed, which goes on from there.
      const std::string text = program->SaveSession();
      Line(out, {"session"});
      out.append(text);
      auto fresh = StartProgram(name, {SeedOf("1"), separatorNow});
      // Drops the notices of the fresh program's own start, which would otherwise turn up after
      // the next action.
      fresh->TakeNotices();
      const std::string refusal = fresh->LoadSession(text);
      // The fresh program takes over only if it accepted the text; after a refusal the old one
      // carries on.
      if (refusal.empty())
        program = std::move(fresh);
      else
        Line(out, {"refused ", refusal});
      continue;
    } else {
      Line(out, {"unknown step"});
      continue;
    }
    Show(*program, out);
  }
  Line(out, {"csv"});
  out.append(program->Csv());
  return out;
}
