#include "web/bindings/replay.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>

#include "web/bindings/web_program.h"

std::string RasterHash(const std::uint32_t* pixels, std::size_t count) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (std::size_t i = 0; i < count; ++i) {
    for (int byte = 0; byte < 4; ++byte) {
      hash ^= (pixels[i] >> (8 * byte)) & 0xFF;
      hash *= 0x100000001B3ULL;
    }
  }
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

void Show(WebProgram& program, std::ostringstream& out) {
  for (const std::string& notice : program.TakeNotices()) out << "notice " << notice << '\n';
  const std::string failure = program.TakeFailure();
  if (!failure.empty()) out << "failure " << failure << '\n';
  for (const std::string& name : program.FieldNames()) {
    out << "field " << name << " = " << program.Field(name) << '\n';
  }
  for (const std::string& line : program.Report()) out << "report " << line << '\n';
  for (const FigureLine& figure : program.Figures()) {
    out << "figure " << figure.label << " = " << figure.value;
    if (figure.swatch >= 0) out << " (" << figure.swatch << ')';
    out << '\n';
  }
  for (int i = 0; i < program.PlotCount(); ++i) {
    const PlotPanel& plot = program.Plot(i);
    out << "plot " << i << ' ' << RasterHash(plot.Pixels(), PlotPanel::Size * PlotPanel::Size)
        << '\n';
  }
  // What the page draws over the plots, to a millionth of a pixel.
  const std::vector<double> lines = program.OverlayLines();
  for (std::size_t at = 0; at + 5 <= lines.size(); at += 5) {
    char text[128];
    std::snprintf(text, sizeof text, "line %.6f %.6f %.6f %.6f %06llx\n", lines[at], lines[at + 1],
                  lines[at + 2], lines[at + 3], static_cast<unsigned long long>(lines[at + 4]));
    out << text;
  }
}

}  // namespace

std::string Replay(const std::string& name, const std::string& seed, const std::string& script) {
  std::ostringstream out;
  auto program = StartProgram(name, {SeedOf(seed), '.'});
  SeparatorChar separatorNow = '.';
  if (!program) return "no program " + name + "\n";
  out << "start " << name << '\n';
  Show(*program, out);
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    out << "> " << line << '\n';
    const std::size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (verb == "set") {
      const std::size_t gap = rest.find(' ');
      program->SetField(rest.substr(0, gap), gap == std::string::npos ? "" : rest.substr(gap + 1));
      continue;
    } else if (verb == "act") {
      if (!program->Act(rest)) out << "unknown action\n";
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
      out << "session\n" << text;
      auto fresh = StartProgram(name, {SeedOf("1"), separatorNow});
      fresh->TakeNotices();
      const std::string refusal = fresh->LoadSession(text);
      if (refusal.empty())
        program = std::move(fresh);
      else
        out << "refused " << refusal << '\n';
      continue;
    } else {
      out << "unknown step\n";
      continue;
    }
    Show(*program, out);
  }
  out << "csv\n" << program->Csv();
  return out.str();
}
