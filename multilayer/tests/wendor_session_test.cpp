// Wendor's saved sessions: a session saved and loaded into a fresh program
// runs on exactly as the program would have without the break, neurons
// above the count in use included, and a broken file is refused with
// nothing changed.

#include "multilayer/core/wendor_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/core/csv_writer.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/session_edits.h"
#include "multilayer/core/backprop_state.h"

namespace {

// A program without its window: the seeded random source, the three fields, both panels and the
// run that works on them. Two of these built with one seed and trained alike stay equal in
// everything ExpectSame compares, so one can serve as the other's measure.
struct Wendor {
  explicit Wendor(std::uint64_t seed) {
    // The seed comes before InitNet, so that whatever the run draws from here on belongs to the
    // fixed sequence.
    random.FixSeed(seed);
    // The run works on these members by address in every later Train, so a Wendor has to stay
    // where it was built. The progress sink that may follow the notices is left out.
    run.Attach({&edtN, &edtEpoch, &edtIterCount, &imgL, &imgR, &notices});
    run.InitNet();
  }
  // Save and Load both go through here, so what a session takes from the program and what it puts
  // back are the same seven objects, given in the order WendorParts declares them.
  WendorParts Parts() { return {run, random, edtN, edtEpoch, edtIterCount, imgL, imgR}; }
  std::string Save() { return SaveWendorSession(Parts()); }
  void Load(const std::string& text) { LoadWendorSession(text, Parts()); }
  std::string Csv() const { return StateTableCsv(BackpropState(run)); }
  // Goes the way a user's run does: the numbers arrive as field texts and the run reads them
  // itself.
  void Train(const char* neurons, const char* epoch) {
    edtN.SetText(neurons);
    edtEpoch.SetText(epoch);
    run.Train();
  }

  ClockRandom random;
  FakeField edtN, edtEpoch, edtIterCount;
  PlotPanel imgL, imgR;
  RecordingNotices notices;
  // Declared last because its initialiser takes `random`, which must be built before it; it is
  // also destroyed first, while the fields and panels it points to still exist.
  BackpropRun run{random};
};

// The ranges differ if their lengths do, so a lost last point is noticed. The units per point are
// compared apart because the points alone do not show how far the curve has been thinned.
void ExpectSameCurve(const LearningCurve& a, const LearningCurve& b) {
  EXPECT_TRUE(std::ranges::equal(a.Points(), b.Points()));
  EXPECT_EQ(a.UnitsPerPoint(), b.UnitsPerPoint());
}

// The pen and its position count as well as the pixels: two panels that look alike would part at
// the next line drawn if these differed.
bool SamePixels(const PlotPanel& a, const PlotPanel& b) {
  return std::equal(a.Pixels(), a.Pixels() + PlotPanel::Size * PlotPanel::Size, b.Pixels()) &&
         a.PenColor() == b.PenColor() && a.PenWidth() == b.PenWidth() &&
         a.Position() == b.Position();
}

// Compares what the user sees, then the numbers behind it, then the random engine. The arguments
// are not const because Save is not.
void ExpectSame(Wendor& a, Wendor& b) {
  EXPECT_EQ(a.edtN.Text(), b.edtN.Text());
  EXPECT_EQ(a.edtEpoch.Text(), b.edtEpoch.Text());
  EXPECT_EQ(a.edtIterCount.Text(), b.edtIterCount.Text());
  EXPECT_TRUE(SamePixels(a.imgL, b.imgL));
  EXPECT_TRUE(SamePixels(a.imgR, b.imgR));
  // Byte for byte over the whole state, not just the neurons in use, so a difference in a weight
  // above N shows, as does 0.0 against -0.0.
  EXPECT_EQ(0, std::memcmp(&a.run.Network().Values(), &b.run.Network().Values(),
                           sizeof(TwoLayerNetwork::State)));
  EXPECT_EQ(a.run.IterTotal(), b.run.IterTotal());
  EXPECT_EQ(a.run.Counts().mapAgreeing, b.run.Counts().mapAgreeing);
  ExpectSameCurve(a.run.Counts().squaredError, b.run.Counts().squaredError);
  ExpectSameCurve(a.run.Counts().mapAgreement, b.run.Counts().mapAgreement);
  EXPECT_EQ(a.Csv(), b.Csv());
  // Equal engines give equal draws from here on; without this, a lost position in the sequence
  // would show up only after further training.
  EXPECT_EQ(a.random.Engine(), b.random.Engine());
  EXPECT_EQ(a.Save(), b.Save());
}

// `saved` is the twin of `unbroken` up to the break. Its session goes into `loaded`, which is
// compared with `saved` at once and with `unbroken` after one more run of both, so a wrong value
// that is not visible straight after loading can still come out in training.
TEST(WendorSessionTest, LoadedSessionRunsOnAsWithoutTheBreak) {
  for (const bool safe : {false, true}) {
    SCOPED_TRACE(safe ? "safe colours" : "palette");
    Wendor unbroken(7);
    Wendor saved(7);
    // Ten neurons first, then four: neurons 5..10 keep weights that a later
    // run with more neurons takes up again.
    for (Wendor* w : {&unbroken, &saved}) {
      // Set on these two and never on `loaded`, so whatever the choice changes in later pictures
      // has to reach `loaded` with the session.
      w->run.SetSafeColours(safe);
      w->Train("10", "250");
      w->Train("4", "120");
    }
    // Another seed and a run of its own leave nothing in `loaded` equal by chance; the load has to
    // replace it all.
    Wendor loaded(99);
    loaded.Train("3", "50");
    loaded.Load(saved.Save());
    ExpectSame(loaded, saved);

    // Twelve is above both earlier counts, so the run uses neurons trained at ten, left alone at
    // four, and two that no run has used yet.
    for (Wendor* w : {&unbroken, &loaded}) w->Train("12", "300");
    ExpectSame(loaded, unbroken);
  }
}

// Each case has a name, an edit of a sound session's JSON and a piece of the message expected.
// Paths in the messages count from 0 and the words from 1: `kept[4]` is „próbka 5”, while
// `kept[0][3]` is „kept.0.3”.
std::vector<BadSession> BadWendorSessions() {
  using session::Json;
  std::vector<BadSession> cases = CommonBadSessions("Mureth", "imgR");
  const std::vector<BadSession> own = {
      BadEdit(
          "NoIterationField", [](Json& d) { d["fields"].erase("edtIterCount"); },
          "brak pola „fields.edtIterCount”"),
      BadEdit(
          "NoNetwork", [](Json& d) { d["run"].erase("network"); }, "brak pola „run.network”"),
      BadEdit(
          "RowTooLong",
          [](Json& d) { d["run"]["network"]["V"] = Json(std::vector<double>(258, 0.5)); },
          "„run.network.V” ma więcej niż 257"),
      BadEdit(
          "TwoWeightRows", [](Json& d) { d["run"]["network"]["W"].erase(1); },
          "„run.network.W” ma 2 pozycji zamiast 3"),
      BadEdit(
          "WeightRowAsNumber", [](Json& d) { d["run"]["network"]["Wprev"][2] = 1; },
          "„run.network.Wprev.2” ma zły typ"),
      BadEdit(
          "NeuronCountAsText", [](Json& d) { d["run"]["network"]["N"] = "6"; },
          "„run.network.N” ma zły typ"),
      BadEdit(
          "AgreementPastTheMap", [](Json& d) { d["run"]["counts"]["mapAgreeing"] = 362; },
          "od -1 do 361"),
      BadEdit(
          "ErrorSumAsText", [](Json& d) { d["run"]["counts"]["squaredErrorSum"] = "0"; },
          "„run.counts.squaredErrorSum” ma zły typ"),
      BadEdit(
          "LeftPlotShort", [](Json& d) { d["plots"]["imgL"]["rows"][299] = "0:1"; },
          "„plots.imgL” jest uszkodzony: wiersz 300 jest za krótki"),
      BadEdit(
          "UnitsPerPointNotAPowerOfTwo",
          [](Json& d) { d["run"]["counts"]["squaredError"]["unitsPerPoint"] = 6; },
          "Krzywa „run.counts.squaredError” jest uszkodzona: liczba jednostek na punkt nie jest "
          "potęgą dwójki"),
      BadEdit(
          "UnitsPerPointDoubledAlone",
          [](Json& d) { d["run"]["counts"]["mapAgreement"]["unitsPerPoint"] = 2; },
          "Krzywa „run.counts.mapAgreement” jest uszkodzona: punkty nie idą po kolei albo nie "
          "zgadzają się z liczbą jednostek na punkt"),
      BadEdit(
          "TooManyCurvePoints",
          [](Json& d) {
            Json points = Json::array();
            // 513 points, one above the 512 allowed.
            for (int at = 1; at <= 513; ++at) points.push_back(Json::array({at, 1, 0.5, 1}));
            d["run"]["counts"]["squaredError"]["points"] = points;
          },
          "„run.counts.squaredError” jest uszkodzona: ma więcej niż 512 punktów"),
      BadEdit(
          "CurvePointsAsText",
          [](Json& d) { d["run"]["counts"]["mapAgreement"]["points"] = "1 1 2 361"; },
          "„run.counts.mapAgreement.points” ma zły typ"),
      BadEdit(
          "SampleOfThreeNumbers",
          [](Json& d) { d["run"]["counts"]["samples"]["kept"][4].erase(3); },
          "Próbki „run.counts.samples” są uszkodzone: próbka 5 powinna być listą 4 pozycji"),
      BadEdit(
          "SamplesAsOneList",
          [](Json& d) {
            // Four plain numbers, the shape of a single sample, where a list of samples belongs:
            // the first entry is 0.1 and not a list, hence „próbka 1”.
            d["run"]["counts"]["samples"]["kept"] = Json::array({0.1, 0.2, 1, 0.5});
          },
          "próbka 1 powinna być listą 4 pozycji"),
      BadEdit(
          "SampleOutputAsText",
          [](Json& d) { d["run"]["counts"]["samples"]["kept"][0][3] = "0.5"; },
          "„run.counts.samples.kept.0.3” ma zły typ"),
      BadEdit(
          "TooManySamples",
          [](Json& d) {
            Json& samples = d["run"]["counts"]["samples"];
            // The right side is built before the assignment, so the first sample is copied 2049
            // times while the old list still stands.
            samples["kept"] = Json(std::vector<Json>(2049, samples["kept"][0]));
            // The total goes up with the list, so that the two do not contradict each other.
            samples["total"] = 2049;
          },
          "jest ich więcej niż 2048"),
      BadEdit(
          "OpenStepsMakeAPoint", [](Json& d) { d["run"]["counts"]["openSteps"] = 100; },
          "„run.counts.openSteps” leży poza zakresem od 0 do 99"),
      // At the int64 top the next step would overflow the counter.
      BadEdit(
          "StepsPastAnyLifetime",
          [](Json& d) { d["run"]["counts"]["stepsSinceReset"] = INT64_MAX; },
          "„run.counts.stepsSinceReset” leży poza zakresem od 0 do 4611686018427387904"),
      // The next map's point would end before the curve's last one, and the
      // session saved after it would be refused.
      BadEdit(
          "MapCurvePastItsSteps",
          [](Json& d) {
            Json& counts = d["run"]["counts"];
            // The source below runs an epoch of 150, which takes 152 steps, so the last point is
            // made to end at 153.
            counts["mapAgreement"]["points"].back()[0] = counts["stepsSinceReset"].get<int>() + 1;
          },
          "Krzywa „run.counts.mapAgreement” jest uszkodzona: punkt 2 kończy się dalej niż "
          "licznik „run.counts.stepsSinceReset”"),
      // Squared errors are below 1 each; this sum, passed on to the curve,
      // would merge to infinity.
      BadEdit(
          "OpenSumPastItsSteps", [](Json& d) { d["run"]["counts"]["openSum"] = 1e308; },
          "„run.counts.openSum” leży poza zakresem od 0 do 52"),
      BadEdit(
          "NegativeOpenSum", [](Json& d) { d["run"]["counts"]["openSum"] = -0.5; },
          "„run.counts.openSum” leży poza zakresem od 0 do 52"),
      // Merging two of these points would overflow their count of items.
      BadEdit(
          "CurveItemsPastAnyLifetime",
          [](Json& d) {
            Json points = Json::array();
            // 512 points is still an allowed length, and they end at 100, 200 and so on to 51200.
            // The fault is in the last number, the items: two counts of 4611686018427387904 add up
            // to 2^63, one more than an int64 holds.
            for (int i = 1; i <= 512; ++i)
              points.push_back(Json::array({100 * i, 1, 0, session::HighestCount}));
            d["run"]["counts"]["squaredError"]["points"] = points;
            // Equal to the end of the last point, 100 * 512, so that the curve does not run past
            // the step counter, which has a refusal of its own.
            d["run"]["counts"]["stepsSinceReset"] = 51200;
          },
          "„run.counts.squaredError” jest uszkodzona: punkty zbierają więcej niż "
          "4611686018427387904 pozycji"),
      // Entries the learning never reaches: at 1e308 the first step
      // overflows and leaves the network, its figures and curves NaN.
      BadEdit(
          "WeightFarOff", [](Json& d) { d["run"]["network"]["W"][1][3] = 1e308; },
          "„run.network.W.1.3” leży poza zakresem od -1e100 do 1e100"),
      BadEdit(
          "OutputWeightFarOff", [](Json& d) { d["run"]["network"]["V"][0] = -1.5e100; },
          "„run.network.V.0” leży poza zakresem od -1e100 do 1e100"),
      BadEdit(
          "HistoryFarOff", [](Json& d) { d["run"]["network"]["Vprev"][2] = 1e101; },
          "„run.network.Vprev.2” leży poza zakresem od -1e100 do 1e100"),
  };
  cases.insert(cases.end(), own.begin(), own.end());
  return cases;
}

class BadWendorSessionTest : public testing::TestWithParam<BadSession> {};

// The target differs from the source in seed, neuron count and epoch, so even a part of the bad
// session taken over before the refusal would change it.
TEST_P(BadWendorSessionTest, IsRefusedAndChangesNothing) {
  Wendor source(11);
  source.Train("6", "150");
  const std::string bad = GetParam().make(source.Save());

  Wendor target(12);
  target.Train("5", "80");
  ExpectRefusedAndUnchanged(target, bad, GetParam().message);
}

// The case names become test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, BadWendorSessionTest, testing::ValuesIn(BadWendorSessions()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
