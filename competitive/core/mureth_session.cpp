/*
 * Saves Mureth's fields, layer, generator and plots as one JSON document and loads them back.
 * Loading has two phases: everything is first read and checked into local values, and only then is
 * the program changed, so a refused document leaves it as it was. The range checks protect code
 * elsewhere that relies on them, such as the winner search and the loops over the prototype
 * arrays. LayerJson and ReadLayer are a pair and have to agree on key names and on the order of
 * cells in a sample.
 */
#include "competitive/core/mureth_session.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/core/session_file.h"

namespace {

using session::Json;
using Layer = PrototypeLayer;

constexpr const char* kProgram = "Mureth";
constexpr std::int64_t kInt32Low = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32High = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kPrototypes = Layer::MaxPrototypes;
// The most samples a run makes.
constexpr std::int64_t kRunSamples =
    Layer::EpochsPerRun * Layer::SamplesPerEpoch(std::numeric_limits<std::int32_t>::max());
// No sample lies farther from its winner than across the square's diagonal.
constexpr double kFarthest = 2 * (2 * Layer::SquareHalf) * (2 * Layer::SquareHalf);

// Every prototype, those above the class count included: a later reset
// with more classes leaves them where they are until it draws them anew.
PrototypeSample ReadSample(const Json& row, const std::string& path) {
  // Cells are taken by position: x, y, winner, squared distance, as LayerJson writes them. The
  // winner is numbered from 1, so 0 is refused.
  return {session::RowReal(row, path, 0), session::RowReal(row, path, 1),
          static_cast<std::int32_t>(session::RowInteger(row, path, 2, 1, kPrototypes)),
          session::RowReal(row, path, 3)};
}

// A position the layer cannot reach is refused: a prototype far enough
// off would leave the winner search without a winner.
template <std::size_t N>
void ExpectInSquare(const std::array<double, N>& values, const std::string& path) {
  session::ExpectAllWithin(values.data(), N, path, -Layer::SquareHalf, Layer::SquareHalf);
}
// The single-value form, for the last sample's coordinates, with the same limits as the arrays.
void ExpectInSquare(double value, const std::string& path) {
  session::ExpectWithin(value, path, -Layer::SquareHalf, Layer::SquareHalf);
}

// A field added here needs its reader in ReadLayer under the same key. LastWinner, WinnerFromX and
// WinnerFromY are not written, so the latest sample's move is not part of a session.
Json LayerJson(const Layer::State& s) {
  Json layer = Json::object();
  layer["ClassCount"] = s.ClassCount;
  layer["EpochSize"] = s.EpochSize;
  layer["Wx"] = session::Reals(s.Wx);
  layer["Wy"] = session::Reals(s.Wy);
  layer["Px"] = s.Px;
  layer["Py"] = s.Py;
  layer["Palette"] = s.Palette;
  layer["SafeColours"] = s.SafeColours;
  layer["SafeMapColours"] = s.SafeMapColours;
  layer["SafeColoured"] = s.SafeColoured;
  layer["WinnerDistance"] = s.WinnerDistance;
  layer["Counts"] = Json::object({{"wins", s.Counts.wins},
                                  {"squaredDistanceSum", s.Counts.squaredDistanceSum},
                                  {"runSinceReset", s.Counts.runSinceReset},
                                  {"mapPrototypes", s.Counts.mapPrototypes},
                                  {"mapAfterRun", s.Counts.mapAfterRun},
                                  {"epochsSinceReset", s.Counts.epochsSinceReset},
                                  {"epochSum", s.Counts.epochSum},
                                  {"epochSamples", s.Counts.epochSamples}});
  layer["Counts"]["quantisation"] = session::Curve(s.Counts.quantisation);
  // Each sample becomes a bare array of four cells without names, so a change of order or number
  // has to be made in ReadSample and in the row width given to ReadSamples too.
  layer["Counts"]["samples"] = session::Samples(s.Counts.samples, [](const PrototypeSample& p) {
    return Json::array({p.x, p.y, p.winner, p.squaredDistance});
  });
  return layer;
}

// Builds a fresh state and returns it by value, without touching the demo. Fields without a reader
// here keep the values that State starts with.
Layer::State ReadLayer(const Json& document) {
  const Json& layer = session::ObjectAt(document, "", "layer");
  const char* where = "layer";
  Layer::State s;
  // The class count bounds the loops over the prototype arrays, so it is held to the demo's own
  // limits before the cast to 32 bits.
  s.ClassCount = static_cast<std::int32_t>(session::Integer(
      layer, where, "ClassCount", CompetitiveDemo::MinClassCount, CompetitiveDemo::MaxClassCount));
  // Any 32-bit number is accepted, negative ones included; the range only makes sure that the cast
  // loses nothing.
  s.EpochSize =
      static_cast<std::int32_t>(session::Integer(layer, where, "EpochSize", kInt32Low, kInt32High));
  s.Wx = session::ReadReals<kPrototypes>(layer, where, "Wx");
  s.Wy = session::ReadReals<kPrototypes>(layer, where, "Wy");
  s.Px = session::Real(layer, where, "Px");
  s.Py = session::Real(layer, where, "Py");
  ExpectInSquare(s.Wx, "layer.Wx");
  ExpectInSquare(s.Wy, "layer.Wy");
  ExpectInSquare(s.Px, "layer.Px");
  ExpectInSquare(s.Py, "layer.Py");
  session::ReadColours(layer, where, "Palette", s.Palette.data(), kPrototypes);
  s.SafeColours = session::Flag(layer, where, "SafeColours");
  session::ReadColours(layer, where, "SafeMapColours", s.SafeMapColours.data(), kPrototypes);
  // Readers index SafeMapColours with every number below this one, so it may not exceed the
  // array's length.
  s.SafeColoured =
      static_cast<std::int32_t>(session::Integer(layer, where, "SafeColoured", 0, kPrototypes));
  s.WinnerDistance = session::Real(layer, where, "WinnerDistance");
  const Json& counts = session::ObjectAt(layer, where, "Counts");
  const char* inCounts = "layer.Counts";
  // This call fills the array. The loop after it reads the same entries again only for their range
  // and drops the results: each is held to what one run can make, which keeps their sum far from
  // overflow.
  session::ReadCounts(counts, inCounts, "wins", s.Counts.wins.data(), kPrototypes);
  // The figures add the wins of a run up.
  for (std::size_t i = 0; i < s.Counts.wins.size(); ++i)
    session::RowInteger(counts["wins"], "layer.Counts.wins", i, 0, kRunSamples);
  s.Counts.squaredDistanceSum = session::Real(counts, inCounts, "squaredDistanceSum");
  s.Counts.runSinceReset = session::Flag(counts, inCounts, "runSinceReset");
  s.Counts.mapPrototypes = static_cast<std::int32_t>(
      session::Integer(counts, inCounts, "mapPrototypes", 0, kPrototypes));
  s.Counts.mapAfterRun = session::Flag(counts, inCounts, "mapAfterRun");
  // Has to be read before the quantisation curve, whose reader takes this count as an argument.
  s.Counts.epochsSinceReset =
      session::Integer(counts, inCounts, "epochsSinceReset", 0, session::HighestCount);
  s.Counts.epochSum = session::Real(counts, inCounts, "epochSum");
  // An epoch held and saved part way on goes on in the next run: across
  // such breaks its samples have no bound but a lifetime's.
  s.Counts.epochSamples =
      session::Integer(counts, inCounts, "epochSamples", 0, session::HighestCount);
  // The limit grows with the samples gathered so far, so epochSamples must be read first. With 0
  // samples the range shrinks to 0 alone, and with 10 it reaches ten times kFarthest.
  session::ExpectWithin(s.Counts.epochSum, "layer.Counts.epochSum", 0,
                        kFarthest * static_cast<double>(s.Counts.epochSamples));
  session::ReadCurve(counts, inCounts, "quantisation", kFarthest, s.Counts.epochsSinceReset,
                     "layer.Counts.epochsSinceReset", s.Counts.quantisation);
  // The 4 is the number of cells in a row, matching ReadSample's positions 0 to 3.
  session::ReadSamples(counts, inCounts, "samples", 4, ReadSample, s.Counts.samples);
  return s;
}

}  // namespace

// The fields are saved as their text, apart from the class count and epoch size in the layer, so
// each is restored from its own entry.
std::string SaveMurethSession(const MurethParts& parts) {
  Json document = session::Begin(kProgram);
  document["fields"] =
      Json::object({{"edtNLoop", parts.epochField.Text()}, {"edtNClass", parts.classField.Text()}});
  document["layer"] = LayerJson(parts.demo.Layer().Values());
  document["random"] = session::Random(parts.random);
  document["plots"] =
      Json::object({{"imgL", session::Panel(parts.left)}, {"imgR", session::Panel(parts.right)}});
  return session::Text(document);
}

// Anything new in a session should be read into a local before the first SetText and applied after
// it. A read placed among the changes could throw half way and leave old and new state mixed.
void LoadMurethSession(std::string_view text, const MurethParts& parts) {
  const Json document = session::Open(text, kProgram);
  const Json& fields = session::ObjectAt(document, "", "fields");
  const std::string epoch = session::String(fields, "fields", "edtNLoop");
  const std::string classes = session::String(fields, "fields", "edtNClass");
  // The most extensive check of the load: an exception from it passes straight to the caller, with
  // `parts` still untouched.
  const Layer::State layer = ReadLayer(document);
  const session::RandomValues random = session::ReadRandom(document, "", "random");
  const Json& plots = session::ObjectAt(document, "", "plots");
  const session::PanelValues left = session::ReadPanel(plots, "plots", "imgL");
  const session::PanelValues right = session::ReadPanel(plots, "plots", "imgR");

  // All read: only now does anything change.
  parts.epochField.SetText(epoch);
  parts.classField.SetText(classes);
  // Resume receives a state whose class count, positions and counters have passed ReadLayer's
  // checks.
  parts.demo.Resume(layer);
  session::Restore(parts.random, random);
  session::Restore(parts.left, left);
  session::Restore(parts.right, right);
}
