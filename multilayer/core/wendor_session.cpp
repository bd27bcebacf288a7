/*
 * Turns the state of the program into one JSON text and back. Saving goes from the parts through
 * the run down to its network and nests each as an object; loading follows the same keys downwards
 * and checks sizes and ranges on the way. Loading gathers its results in local values and touches
 * the parts only after the last read, so a refused text leaves them as they were. Writers and
 * readers come in pairs: a key, a row length or an element order changed in one must change in the
 * other.
 */
#include "multilayer/core/wendor_session.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "common/core/session_file.h"

namespace {

using session::Json;
using Network = TwoLayerNetwork;

// Goes to Begin on saving and to Open on loading, so a change here also changes which saved texts
// match.
constexpr const char* kProgram = "Wendor";
// Kept in 64 bits to serve as bounds for session::Integer; a number within them survives the
// narrowing cast to std::int32_t that follows.
constexpr std::int64_t kInt32Low = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32High = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt64High = std::numeric_limits<std::int64_t>::max();

// Every entry of the network, those above N included: a later run with
// more neurons takes them up again.
Json NetworkJson(const Network::State& n) {
  // Three rows in input order, the bias input first. ReadRows relies on both the count and the
  // order.
  const auto rows = [](const Network::Rows& r) {
    return Json::array({session::Reals(r[0]), session::Reals(r[1]), session::Reals(r[2])});
  };
  Json network = Json::object();
  network["N"] = n.N;
  network["x"] = n.x;
  network["h"] = session::Reals(n.h);
  network["W"] = rows(n.W);
  network["V"] = session::Reals(n.V);
  network["Wprev"] = rows(n.Wprev);
  network["Wprev2"] = rows(n.Wprev2);
  network["Vprev"] = session::Reals(n.Vprev);
  network["Vprev2"] = session::Reals(n.Vprev2);
  network["deltaHidden"] = session::Reals(n.deltaHidden);
  return network;
}

// The learning moves an output weight by at most a quarter a step and an
// input weight by at most a quarter of its output weight's size, so no
// lifetime of steps takes an entry past some 1e36: one beyond 1e100 is not
// the program's. Far enough below the double range, sums and products of
// entries stay finite, where 1e308 would overflow at the first step and
// leave the network, its figures and its curves NaN.
constexpr double kHighestEntry = 1e100;

void ExpectModest(const double* values, std::size_t count, const std::string& path) {
  session::ExpectAllWithin(values, count, path, -kHighestEntry, kHighestEntry);
}

// The size is deduced from the std::array, also through the base class of Row, so one call form
// serves the 3 inputs and the 257 entries of a row.
template <std::size_t N>
void ExpectModest(const std::array<double, N>& values, const std::string& path) {
  ExpectModest(values.data(), N, path);
}

// Fills the three rows of one weight matrix. The size check comes first because the loop indexes
// list[0] to list[2] without looking again.
void ReadRows(const Json& network, const char* key, Network::Rows& rows) {
  session::ExpectSize(network, "run.network", key, 3);
  const std::string where = std::string("run.network.") + key;
  const Json& list = network[key];
  for (std::size_t i = 0; i < 3; ++i) {
    // ReadReals finds its values by key, while a row here is an element of an array, so each row
    // is wrapped in an object with its index as the key. For "W" and i = 1 that is key "1" under
    // "run.network.W", and the range check then uses the path "run.network.W.1".
    const Json row = Json::object({{std::to_string(i), list[i]}});
    session::ReadReals(row, where, std::to_string(i).c_str(), rows[i].data(), Network::Width);
    ExpectModest(rows[i], where + "." + std::to_string(i));
  }
}

Network::State ReadNetwork(const Json& run) {
  const Json& network = session::ObjectAt(run, "run", "network");
  const char* where = "run.network";
  Network::State n;
  // Any 32-bit count may come in. LastInUse() holds a larger one at 256, so 300 works as 256, and
  // a negative one ends before the bias unit at index 0.
  n.N = static_cast<std::int32_t>(session::Integer(network, where, "N", kInt32Low, kInt32High));
  n.x = session::ExactReals<3>(network, where, "x");
  session::ReadReals(network, where, "h", n.h.data(), Network::Width);
  ReadRows(network, "W", n.W);
  session::ReadReals(network, where, "V", n.V.data(), Network::Width);
  ReadRows(network, "Wprev", n.Wprev);
  ReadRows(network, "Wprev2", n.Wprev2);
  session::ReadReals(network, where, "Vprev", n.Vprev.data(), Network::Width);
  session::ReadReals(network, where, "Vprev2", n.Vprev2.data(), Network::Width);
  session::ReadReals(network, where, "deltaHidden", n.deltaHidden.data(), Network::Width);
  // The three weight matrices are missing here because ReadRows has already checked their rows.
  ExpectModest(n.x, "run.network.x");
  ExpectModest(n.h, "run.network.h");
  ExpectModest(n.V, "run.network.V");
  ExpectModest(n.Vprev, "run.network.Vprev");
  ExpectModest(n.Vprev2, "run.network.Vprev2");
  ExpectModest(n.deltaHidden, "run.network.deltaHidden");
  return n;
}

// The order x1, x2, target, output is the one RunJson writes. The elements have no names, so
// swapping two of them on one side only would mix up the values unnoticed.
BackpropSample ReadSample(const Json& row, const std::string& path) {
  return {session::RowReal(row, path, 0), session::RowReal(row, path, 1),
          session::RowReal(row, path, 2), session::RowReal(row, path, 3)};
}

Json RunJson(const BackpropRun::Values& v) {
  Json run = Json::object();
  run["epochSize"] = v.epochSize;
  run["iterTotal"] = v.iterTotal;
  run["safeColours"] = v.safeColours;
  run["counts"] = Json::object({{"stepsSinceReset", v.counts.stepsSinceReset},
                                {"runSinceReset", v.counts.runSinceReset},
                                {"squaredErrorSum", v.counts.squaredErrorSum},
                                {"runSteps", v.counts.runSteps},
                                {"runMaps", v.counts.runMaps},
                                {"mapAgreeing", v.counts.mapAgreeing},
                                {"openSum", v.counts.openSum},
                                {"openSteps", v.counts.openSteps}});
  run["counts"]["squaredError"] = session::Curve(v.counts.squaredError);
  run["counts"]["mapAgreement"] = session::Curve(v.counts.mapAgreement);
  run["counts"]["samples"] = session::Samples(v.counts.samples, [](const BackpropSample& s) {
    return Json::array({s.x1, s.x2, s.target, s.output});
  });
  run["network"] = NetworkJson(v.network);
  return run;
}

// Rebuilds the values that RunJson wrote. The order of reading matters in two places:
// stepsSinceReset must be known before the curves, and openSteps before the check of openSum.
BackpropRun::Values ReadRun(const Json& document) {
  const Json& run = session::ObjectAt(document, "", "run");
  BackpropRun::Values v;
  v.epochSize =
      static_cast<std::int32_t>(session::Integer(run, "run", "epochSize", kInt32Low, kInt32High));
  v.iterTotal =
      static_cast<std::int32_t>(session::Integer(run, "run", "iterTotal", kInt32Low, kInt32High));
  v.safeColours = session::Flag(run, "run", "safeColours");
  const Json& counts = session::ObjectAt(run, "run", "counts");
  const char* where = "run.counts";
  v.counts.stepsSinceReset =
      session::Integer(counts, where, "stepsSinceReset", 0, session::HighestCount);
  v.counts.runSinceReset = session::Flag(counts, where, "runSinceReset");
  v.counts.squaredErrorSum = session::Real(counts, where, "squaredErrorSum");
  // The limit is the 64-bit one because a run can outgrow 32 bits: an epoch size of 2147483647
  // asks for 2^31 + 1 steps.
  v.counts.runSteps = session::Integer(counts, where, "runSteps", 0, kInt64High);
  v.counts.runMaps =
      static_cast<std::int32_t>(session::Integer(counts, where, "runMaps", 0, kInt32High));
  // The lower bound is -1, not 0, so that value is accepted beside the real cell counts.
  v.counts.mapAgreeing = static_cast<std::int32_t>(
      session::Integer(counts, where, "mapAgreeing", -1, DecisionGrid::MapCells));
  v.counts.openSum = session::Real(counts, where, "openSum");
  // An open point has fewer than StepsPerPoint steps, hence the limit one below it. The count then
  // bounds the sum: with openSteps 0, only an openSum of 0 fits.
  v.counts.openSteps =
      session::Integer(counts, where, "openSteps", 0, BackpropCounts::StepsPerPoint - 1);
  // Each squared error is below 1: the target is 0 or 1, the output a sigmoid.
  session::ExpectWithin(v.counts.openSum, "run.counts.openSum", 0, v.counts.openSteps);
  const char* steps = "run.counts.stepsSinceReset";
  session::ReadCurve(counts, where, "squaredError", 1.0, v.counts.stepsSinceReset, steps,
                     v.counts.squaredError);
  // A map's share: its agreeing cells, one item each.
  session::ReadCurve(counts, where, "mapAgreement", 1.0, v.counts.stepsSinceReset, steps,
                     v.counts.mapAgreement);
  session::ReadSamples(counts, where, "samples", 4, ReadSample, v.counts.samples);
  v.network = ReadNetwork(run);
  return v;
}

}  // namespace

// The field texts are saved beside the run's own numbers, since a text can differ from the number
// in force, for example when typed but not yet run.
std::string SaveWendorSession(const WendorParts& parts) {
  Json document = session::Begin(kProgram);
  document["fields"] = Json::object({{"edtN", parts.neuronField.Text()},
                                     {"edtEpoch", parts.epochField.Text()},
                                     {"edtIterCount", parts.iterationField.Text()}});
  document["run"] = RunJson(parts.run.Saved());
  document["random"] = session::Random(parts.random);
  document["plots"] =
      Json::object({{"imgL", session::Panel(parts.left)}, {"imgR", session::Panel(parts.right)}});
  return session::Text(document);
}

void LoadWendorSession(std::string_view text, const WendorParts& parts) {
  const Json document = session::Open(text, kProgram);
  // This reference, like the one to the plots, points into document, which therefore has to
  // outlive the reads. The texts themselves are copied into strings.
  const Json& fields = session::ObjectAt(document, "", "fields");
  const std::string neurons = session::String(fields, "fields", "edtN");
  const std::string epoch = session::String(fields, "fields", "edtEpoch");
  const std::string iterations = session::String(fields, "fields", "edtIterCount");
  const BackpropRun::Values run = ReadRun(document);
  const session::RandomValues random = session::ReadRandom(document, "", "random");
  const Json& plots = session::ObjectAt(document, "", "plots");
  const session::PanelValues left = session::ReadPanel(plots, "plots", "imgL");
  const session::PanelValues right = session::ReadPanel(plots, "plots", "imgR");

  // All read: only now does anything change.
  parts.neuronField.SetText(neurons);
  parts.epochField.SetText(epoch);
  parts.iterationField.SetText(iterations);
  parts.run.Resume(run);
  session::Restore(parts.random, random);
  session::Restore(parts.left, left);
  session::Restore(parts.right, right);
}
