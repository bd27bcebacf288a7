// Tarsil's saved sessions: a session saved and loaded into a fresh program
// runs on exactly as the program would have without the break, and a
// broken file is refused with nothing changed.

#include "perceptron/core/tarsil_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/core/csv_writer.h"
#include "common/core/testing/session_edits.h"
#include "perceptron/core/perceptron_state.h"
#include "perceptron/tests/tarsil_rig.h"

namespace {

// A complete program in memory whose random draws are repeatable. The seed is fixed before InitNet
// because the reset already draws numbers; two objects built with the same seed and given the same
// calls therefore hold the same state, which the tests below rely on when they compare one with
// another.
struct Tarsil : TarsilRigWith<ClockRandom> {
  explicit Tarsil(std::uint64_t seed) : TarsilRigWith<ClockRandom>(ClockRandom()) {
    random.FixSeed(seed);
    trainer.InitNet();
  }
  // Hands over the rig's own objects, so a load through these parts changes this rig.
  TarsilParts Parts() { return {trainer, random, epochField, rateField, plot, report}; }
  std::string Save() { return SaveTarsilSession(Parts(), report.lines); }
  void Load(const std::string& text) { LoadTarsilSession(text, Parts()); }
  std::string Csv() const { return StateTableCsv(PerceptronState(trainer)); }
  // The trainer takes its epoch size from the field, so the text is set first; it stays there for
  // any later call of trainer.Train().
  void Train(const char* epoch) {
    epochField.SetText(epoch);
    trainer.Train();
  }
};

// Everything a user or a later run can tell apart, bit for bit.
void ExpectSame(Tarsil& a, Tarsil& b) {
  EXPECT_EQ(a.epochField.Text(), b.epochField.Text());
  EXPECT_EQ(a.rateField.Text(), b.rateField.Text());
  EXPECT_EQ(a.report.lines, b.report.lines);
  EXPECT_TRUE(std::equal(a.plot.Pixels(), a.plot.Pixels() + PlotPanel::Size * PlotPanel::Size,
                         b.plot.Pixels()));
  EXPECT_EQ(a.plot.PenColor(), b.plot.PenColor());
  EXPECT_EQ(a.plot.PenWidth(), b.plot.PenWidth());
  EXPECT_EQ(a.plot.Position(), b.plot.Position());
  const auto va = a.trainer.Saved();
  const auto vb = b.trainer.Saved();
  // The weights and the last input are compared as bytes, which is stricter than ==: 0.0 and -0.0
  // count as different, while a NaN equals another with the same bits.
  EXPECT_EQ(0, std::memcmp(va.w.data(), vb.w.data(), sizeof va.w));
  EXPECT_EQ(0, std::memcmp(va.x.data(), vb.x.data(), sizeof va.x));
  EXPECT_EQ(va.sampleCounter, vb.sampleCounter);
  EXPECT_EQ(va.epochSize, vb.epochSize);
  EXPECT_EQ(va.counts.runWrong, vb.counts.runWrong);
  EXPECT_EQ(va.counts.samplesSinceReset, vb.counts.samplesSinceReset);
  // Equal engines promise equal draws from here on; the fixed seed matters separately, because a
  // reset starts again from it.
  EXPECT_EQ(a.random.Engine(), b.random.Engine());
  EXPECT_EQ(a.random.FixedSeed(), b.random.FixedSeed());
  // The chart and every table of the CSV: the curve, the parameters, the
  // last run's samples.
  const LearningCurve& ca = va.counts.wrongPerRun;
  const LearningCurve& cb = vb.counts.wrongPerRun;
  EXPECT_TRUE(std::ranges::equal(ca.Points(), cb.Points()));
  EXPECT_EQ(ca.UnitsPerPoint(), cb.UnitsPerPoint());
  EXPECT_EQ(a.Csv(), b.Csv());
  // The whole saved text compares every value above and the rest.
  EXPECT_EQ(a.Save(), b.Save());
}

TEST(TarsilSessionTest, LoadedSessionRunsOnAsWithoutTheBreak) {
  // Run with both colour sets, because the choice is part of the session: the loaded program is
  // never told it and must take it from the text.
  for (const bool safe : {false, true}) {
    SCOPED_TRACE(safe ? "safe colours" : "palette");
    Tarsil unbroken(7);
    Tarsil saved(7);
    // Both programs take exactly the same steps, so the unbroken one shows what the saved one
    // would have become without the break.
    for (Tarsil* t : {&unbroken, &saved}) {
      t->trainer.SetSafeColours(safe);
      t->epochField.SetText("24");
      t->rateField.SetText("0.35");
      t->trainer.Train();
    }
    const std::string text = saved.Save();

    Tarsil loaded(99);  // another seed: a program that has nothing in common yet
    // Trained before the load, so that the session has to replace an existing line, report and
    // curve and not merely fill empty ones.
    loaded.trainer.Train();
    loaded.Load(text);
    // Checked before any further step, so that a value lost in the save or the load is not hidden
    // by the next run.
    ExpectSame(loaded, saved);

    // The same run on both sides then shows up state that matters only when training goes on, such
    // as the position in the random sequence.
    unbroken.trainer.Train();
    loaded.trainer.Train();
    ExpectSame(loaded, unbroken);
    // A reset draws from the seed the session brought.
    unbroken.trainer.InitNet();
    loaded.trainer.InitNet();
    unbroken.trainer.Train();
    loaded.trainer.Train();
    ExpectSame(loaded, unbroken);
  }
}

TEST(TarsilSessionTest, AMergedCurveAndAFullSampleLogRunOn) {
  Tarsil unbroken(21);
  Tarsil saved(21);
  // More runs than the curve has points, so that it has merged and its last
  // point waits for a second run; then a run longer than the log keeps.
  for (Tarsil* t : {&unbroken, &saved}) {
    // Capacity runs fill the curve with points of one run each. The long run after them makes the
    // curve merge neighbouring points, so a full point now stands for 2 runs and the long run sits
    // alone in the last one.
    for (std::size_t run = 0; run < LearningCurve::Capacity; ++run) t->Train("2");
    t->Train("2100");
  }
  const auto& counts = saved.trainer.Counts();
  // These three assert the state the test is about and stop it if it was not reached: the curve
  // has merged, its last point is half full, and the log has dropped samples, since its total
  // exceeds what it keeps.
  ASSERT_EQ(counts.wrongPerRun.UnitsPerPoint(), 2);
  ASSERT_EQ(counts.wrongPerRun.Points().back().units, 1);
  ASSERT_GT(counts.samples.Total(), static_cast<std::int64_t>(counts.samples.Kept().size()));

  Tarsil loaded(22);
  loaded.Train("7");
  loaded.Load(saved.Save());
  ExpectSame(loaded, saved);
  // This run joins the half-full last point, taking its units from 1 to 2, so it goes wrong if the
  // load restored the points but not how far the last one was filled.
  for (Tarsil* t : {&unbroken, &loaded}) t->Train("3");
  ExpectSame(loaded, unbroken);
}

// The absence of a line must survive as well: the target has trained, and the load has to clear
// what that run left.
TEST(TarsilSessionTest, ASessionRightAfterAResetHasNoLine) {
  Tarsil saved(3);
  Tarsil loaded(4);
  loaded.trainer.Train();
  loaded.Load(saved.Save());
  EXPECT_FALSE(loaded.trainer.LastLine());
  ExpectSame(loaded, saved);
}

TEST(TarsilSessionTest, AClockSeededProgramKeepsNoFixedSeed) {
  // The bare rig is used here because the Tarsil struct above would fix a seed in its constructor.
  TarsilRigWith<ClockRandom> clock{ClockRandom()};
  clock.trainer.InitNet();
  clock.trainer.Train();
  const std::string text = SaveTarsilSession(
      {clock.trainer, clock.random, clock.epochField, clock.rateField, clock.plot, clock.report},
      clock.report.lines);
  // Without a fixed seed the key is left out of the text altogether.
  EXPECT_EQ(text.find("fixedSeed"), std::string::npos);
  Tarsil loaded(5);
  loaded.Load(text);
  // The target started with the fixed seed 5, so the load must remove it. The engine's state is
  // carried over all the same, and the next draws continue the saved sequence.
  EXPECT_FALSE(loaded.random.FixedSeed());
  EXPECT_EQ(loaded.random.Engine(), clock.random.Engine());
}

// Builds the table of broken files: the cases shared with other sessions, then Tarsil's own. Each
// of these has a name, an edit made to the JSON of a valid session, and a piece of the message the
// refusal must contain.
std::vector<BadSession> BadTarsilSessions() {
  using session::Json;
  std::vector<BadSession> cases = CommonBadSessions("Wendor", "img");
  const std::vector<BadSession> own = {
      BadEdit(
          "FieldAsNumber", [](Json& d) { d["fields"]["edtEta"] = 0.1; },
          "„fields.edtEta” ma zły typ"),
      BadEdit(
          "ReportNotAList", [](Json& d) { d["report"] = "x"; }, "„report” ma zły typ"),
      BadEdit(
          "ReportLineNumber", [](Json& d) { d["report"][1] = 2; }, "„report” ma zły typ"),
      BadEdit(
          "NoWeights", [](Json& d) { d["trainer"].erase("w"); }, "brak pola „trainer.w”"),
      BadEdit(
          "WeightsAsText", [](Json& d) { d["trainer"]["w"] = "0.1 0.2 0.3"; },
          "„trainer.w” ma zły typ"),
      BadEdit(
          "TwoWeights", [](Json& d) { d["trainer"]["w"].erase(2); }, "ma 2 pozycji zamiast 3"),
      BadEdit(
          "WeightAsText", [](Json& d) { d["trainer"]["w"][0] = "0"; }, "„trainer.w” ma zły typ"),
      BadEdit(
          "EpochSizePastInt32", [](Json& d) { d["trainer"]["epochSize"] = 2147483648ll; },
          "„trainer.epochSize” leży poza zakresem"),
      BadEdit(
          "EpochSizeFraction", [](Json& d) { d["trainer"]["epochSize"] = 11.5; },
          "liczbą całkowitą"),
      BadEdit(
          "MoreWrongThanSamples",
          [](Json& d) {
            // One above the run's own sample count is the smallest value that is impossible, so
            // the edge of the range is tested whatever the count is.
            d["trainer"]["counts"]["runWrong"] =
                d["trainer"]["counts"]["runSamples"].get<int>() + 1;
          },
          "„trainer.counts.runWrong” leży poza zakresem"),
      BadEdit(
          "NegativeSampleTotal", [](Json& d) { d["trainer"]["counts"]["samplesSinceReset"] = -1; },
          "poza zakresem"),
      BadEdit(
          "SafeColoursAsNumber", [](Json& d) { d["trainer"]["safeColours"] = 1; },
          "wartością true albo false"),
      BadEdit(
          "LineEndAsText", [](Json& d) { d["trainer"]["lastLine"]["yr"] = "1"; },
          "„trainer.lastLine.yr” ma zły typ"),
      BadEdit(
          "LineAsNumber", [](Json& d) { d["trainer"]["lastLine"] = 1; },
          "„trainer.lastLine” ma zły typ"),
      BadEdit(
          "CurvePointsOutOfOrder",
          [](Json& d) {
            // A point is a list of four numbers: the run it ends at, its units, its sum and its
            // items. The appended point ends at 0, before the point that precedes it.
            Json& points = d["trainer"]["counts"]["wrongPerRun"]["points"];
            points.push_back(Json::array({0, 1, 2.0, 1}));
          },
          "Krzywa „trainer.counts.wrongPerRun” jest uszkodzona: punkty nie idą po kolei"),
      BadEdit(
          "CurvePointOfThreeNumbers",
          [](Json& d) { d["trainer"]["counts"]["wrongPerRun"]["points"][0].erase(3); },
          "punkt 1 powinien być listą 4 liczb"),
      BadEdit(
          "CurvePointWithoutItems",
          [](Json& d) { d["trainer"]["counts"]["wrongPerRun"]["points"][0][3] = 0; },
          "„trainer.counts.wrongPerRun.points.0.3” leży poza zakresem"),
      BadEdit(
          "NoCurve", [](Json& d) { d["trainer"]["counts"].erase("wrongPerRun"); },
          "brak pola „trainer.counts.wrongPerRun”"),
      BadEdit(
          "SampleClassNotALetter",
          [](Json& d) { d["trainer"]["counts"]["samples"]["kept"][2][2] = "C"; },
          "pozycja 3 powinna być literą A albo B"),
      BadEdit(
          "SampleTotalPastTheKept",
          [](Json& d) {
            // A total above the kept samples is valid only once the log has dropped some, as in
            // the long run tested above; after this short run the two must agree.
            Json& samples = d["trainer"]["counts"]["samples"];
            samples["total"] = samples["kept"].size() + 1;
          },
          "Próbki „trainer.counts.samples” są uszkodzone: liczba próbek nie zgadza się"),
      BadEdit(
          "RunsAsText", [](Json& d) { d["trainer"]["counts"]["runsSinceReset"] = "1"; },
          "„trainer.counts.runsSinceReset” ma zły typ"),
      // Counts no lifetime reaches; at the int64 top the next sample or run
      // would overflow its counter.
      BadEdit(
          "SamplesPastAnyLifetime",
          [](Json& d) { d["trainer"]["counts"]["samplesSinceReset"] = INT64_MAX; },
          "„trainer.counts.samplesSinceReset” leży poza zakresem od 0 do 4611686018427387904"),
      BadEdit(
          "RunsPastAnyLifetime",
          [](Json& d) { d["trainer"]["counts"]["runsSinceReset"] = session::HighestCount + 1; },
          "„trainer.counts.runsSinceReset” leży poza zakresem od 0 do 4611686018427387904"),
      // The next run's point would end before the curve's last one, and the
      // session saved after it would be refused.
      BadEdit(
          "CurvePastItsRuns", [](Json& d) { d["trainer"]["counts"]["runsSinceReset"] = 0; },
          "Krzywa „trainer.counts.wrongPerRun” jest uszkodzona: punkt 1 kończy się dalej niż "
          "licznik „trainer.counts.runsSinceReset”"),
      // A full curve merges its points at the next run: sums this large
      // would add up to infinity, which no session can hold.
      BadEdit(
          "FullCurveOfHugeSums",
          [](Json& d) {
            Json points = Json::array();
            // Two such sums give 2e308, past the largest double of about 1.8e308. The file is
            // refused before any merge, as a single item cannot account for a sum of 1e308.
            for (int at = 1; at <= 512; ++at) points.push_back(Json::array({at, 1, 1e308, 1}));
            d["trainer"]["counts"]["wrongPerRun"]["points"] = points;
            // Matches the end of the last point, so that the run counter agrees with the curve and
            // the sums are what gets refused.
            d["trainer"]["counts"]["runsSinceReset"] = 512;
          },
          "„trainer.counts.wrongPerRun” jest uszkodzona: suma punktu 1 jest ujemna albo "
          "większa, niż dają jego pozycje"),
      BadEdit(
          "NegativeWrongAnswers",
          [](Json& d) { d["trainer"]["counts"]["wrongPerRun"]["points"][0][2] = -1; },
          "suma punktu 1 jest ujemna"),
      // Merging two such points would overflow their units, and the units
      // per point after them.
      BadEdit(
          "CurveUnitsPastItsItems",
          [](Json& d) {
            // The highest count is 4611686018427387904, or 2^62. Two of them make 2^63, one more
            // than an int64 can hold.
            const std::int64_t units = session::HighestCount;
            Json points = Json::array();
            for (int at = 1; at <= 512; ++at) points.push_back(Json::array({at, units, 0, 1}));
            // The whole curve is replaced, so that its units per point agree with the units in the
            // points and only the single item contradicts them.
            d["trainer"]["counts"]["wrongPerRun"] = {{"unitsPerPoint", units}, {"points", points}};
            d["trainer"]["counts"]["runsSinceReset"] = 512;
          },
          "„trainer.counts.wrongPerRun” jest uszkodzona: punkt 1 zbiera więcej jednostek niż "
          "pozycji"),
  };
  cases.insert(cases.end(), own.begin(), own.end());
  return cases;
}

class BadTarsilSessionTest : public testing::TestWithParam<BadSession> {};

TEST_P(BadTarsilSessionTest, IsRefusedAndChangesNothing) {
  // Trained once, so that the saved text has the report lines, samples, last line and curve point
  // that the edits break.
  Tarsil source(11);
  source.trainer.Train();
  const std::string bad = GetParam().make(source.Save());

  // Differs from the source in seed, epoch field and training, so that even a partly applied load
  // would leave a visible trace.
  Tarsil target(12);
  target.epochField.SetText("5");
  target.trainer.Train();
  // A copy taken before the attempt, since the report itself could change during it.
  const auto report = target.report.lines;
  ExpectRefusedAndUnchanged(target, bad, GetParam().message);
  EXPECT_EQ(target.report.lines, report);
}

// The case names become part of the test names, so GoogleTest needs them unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, BadTarsilSessionTest, testing::ValuesIn(BadTarsilSessions()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
