#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/colour.h"
#include "common/core/learning_curve.h"
#include "common/core/plot_panel.h"
#include "common/core/random_source.h"
#include "common/core/sample_log.h"

// A lesson saved to one small JSON file and read back: the program's name,
// the format's version, then one member per part of the program's state.
// Reading never changes anything: every reader below builds values that the
// caller commits only once the whole file has been read.
namespace session {

using Json = nlohmann::ordered_json;

// The version this build writes and the newest it reads.
inline constexpr std::int64_t Version = 1;

// A file that cannot be loaded; what() is a Polish sentence naming why.
class Refused final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A new document of `program` ("Tarsil"), its version set.
Json Begin(std::string_view program);
// The document as the file holds it: indented, so that a teacher can read it.
std::string Text(const Json& document);
// Parses `text` and checks that it is a session of `program` in a version
// this build reads; throws Refused otherwise.
Json Open(std::string_view text, std::string_view program);

// The member `key` of `object`; `where` names the object in messages
// ("trainer"). Each throws Refused when the member is missing or of the
// wrong type, or out of the range given.
const Json& Member(const Json& object, std::string_view where, const char* key);
const Json& ObjectAt(const Json& object, std::string_view where, const char* key);
std::int64_t Integer(const Json& object, std::string_view where, const char* key,
                     std::int64_t lowest, std::int64_t highest);
double Real(const Json& object, std::string_view where, const char* key);
// A real already read from `path`, checked to lie in [lowest, highest];
// the refusal shows the bounds as a student writes them ("-1,5", "1e100").
void ExpectWithin(double value, const std::string& path, double lowest, double highest);
// The same for each of `count` values, the i-th named `path`.i.
void ExpectAllWithin(const double* values, std::size_t count, const std::string& path,
                     double lowest, double highest);
bool Flag(const Json& object, std::string_view where, const char* key);
std::string String(const Json& object, std::string_view where, const char* key);
std::vector<std::string> Strings(const Json& object, std::string_view where, const char* key);

// A row of reals, trailing zeros left out (arrays of which only the first
// few entries are in use stay short); read back padded with zeros.
template <std::size_t N>
Json Reals(const std::array<double, N>& values);
void ReadReals(const Json& object, std::string_view where, const char* key, double* out,
               std::size_t size);
template <std::size_t N>
std::array<double, N> ReadReals(const Json& object, std::string_view where, const char* key) {
  std::array<double, N> values{};
  ReadReals(object, where, key, values.data(), N);
  return values;
}

void ExpectSize(const Json& object, std::string_view where, const char* key, std::size_t size);
// Exactly N reals, N colours or N counts.
template <std::size_t N>
std::array<double, N> ExactReals(const Json& object, std::string_view where, const char* key) {
  ExpectSize(object, where, key, N);
  return ReadReals<N>(object, where, key);
}
void ReadColours(const Json& object, std::string_view where, const char* key, Colour* out,
                 std::size_t size);
void ReadCounts(const Json& object, std::string_view where, const char* key, std::int64_t* out,
                std::size_t size);

// A raster with its pen: a palette of the colours it uses and each row as
// runs "index:count".
Json Panel(const PlotPanel& panel);
struct PanelValues {
  std::vector<Colour> pixels;  // Size * Size, row-major
  Colour pen = 0;
  std::int32_t penWidth = 1;
  PanelPoint position;
};
PanelValues ReadPanel(const Json& object, std::string_view where, const char* key);
void Restore(PlotPanel& panel, const PanelValues& values);

// The generator's full state (its 312 words, then the position in them)
// and the fixed seed, if the program has one.
Json Random(const ClockRandom& random);
struct RandomValues {
  Mersenne64::State engine;
  std::optional<std::uint64_t> fixedSeed;
};
RandomValues ReadRandom(const Json& object, std::string_view where, const char* key);
void Restore(ClockRandom& random, const RandomValues& values);

// The highest count a session holds (samples, steps, epochs or runs since
// the reset, the items of a curve): a billion a second would take some 146
// years to reach it, and a program counting on from it stays far below the
// int64 top.
inline constexpr std::int64_t HighestCount = std::int64_t{1} << 62;

// A learning curve: its units per point and each point as [at, units, sum,
// count]. Read into `out` only when the whole curve is sound: no point
// ends past `reached`, the counter at `reachedPath` whose value the next
// point takes; no point has more units than items, the items number
// HighestCount at most, and each point's sum lies between 0 and
// `highestItem` for each of its items, so that merging points keeps every
// count within range and every sum finite.
Json Curve(const LearningCurve& curve);
void ReadCurve(const Json& object, std::string_view where, const char* key, double highestItem,
               std::int64_t reached, std::string_view reachedPath, LearningCurve& out);

// A run's sample log: how many samples the run made and those kept, each as
// the row `row(sample)` gives (a short array). Reading checks the shape,
// each row holding `width` entries, and `read(row, path)` turns a row into a
// sample, throwing Refused (through BrokenSample) when an entry is wrong.
template <class Sample, std::size_t N, class Row>
Json Samples(const SampleLog<Sample, N>& log, Row row);
template <class Sample, std::size_t N, class Read>
void ReadSamples(const Json& object, std::string_view where, const char* key, std::size_t width,
                 Read read, SampleLog<Sample, N>& out);
[[noreturn]] void BrokenSample(const std::string& path, const std::string& why);
// The kept rows of the log at `key`, each checked to be an array of `width`
// entries, and the log's path for messages.
const Json& SampleRows(const Json& object, std::string_view where, const char* key,
                       std::size_t width, std::size_t capacity, std::string& path,
                       std::int64_t& total);
// Entry `index` of a sample row as a real, or as an integer in a range.
double RowReal(const Json& row, const std::string& path, std::size_t index);
std::int64_t RowInteger(const Json& row, const std::string& path, std::size_t index,
                        std::int64_t lowest, std::int64_t highest);

template <class Sample, std::size_t N, class Row>
Json Samples(const SampleLog<Sample, N>& log, Row row) {
  Json kept = Json::array();
  for (const Sample& sample : log.Kept()) kept.push_back(row(sample));
  Json object = Json::object();
  object["total"] = log.Total();
  object["kept"] = kept;
  return object;
}

template <class Sample, std::size_t N, class Read>
void ReadSamples(const Json& object, std::string_view where, const char* key, std::size_t width,
                 Read read, SampleLog<Sample, N>& out) {
  std::string path;
  std::int64_t total = 0;
  const Json& rows = SampleRows(object, where, key, width, N, path, total);
  std::vector<Sample> kept;
  kept.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    kept.push_back(read(rows[i], path + ".kept." + std::to_string(i)));
  if (!out.Restore(kept, total)) BrokenSample(path, "liczba próbek nie zgadza się z zapisanymi");
}

template <std::size_t N>
Json Reals(const std::array<double, N>& values) {
  std::size_t used = N;
  // Negative zero is kept: only +0.0 is what the padding gives back.
  while (used > 0 && values[used - 1] == 0.0 && !std::signbit(values[used - 1])) --used;
  Json row = Json::array();
  for (std::size_t i = 0; i < used; ++i) row.push_back(values[i]);
  return row;
}

}  // namespace session
