// Mureth's saved sessions: a session saved and loaded into a fresh program
// runs on exactly as the program would have without the break (trails,
// maps in both looks, the next reset), and a broken file is refused with
// nothing changed.

#include "competitive/core/mureth_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/core/csv_writer.h"
#include "common/core/testing/fakes.h"
#include "common/core/testing/session_edits.h"
#include "competitive/core/competitive_state.h"

namespace {

// One whole program in memory: a seeded random source, two fields, two panels, a notice sink and
// the demo wired to them. The demo holds pointers and a reference into this object, so a copy
// would still work on the first one's members; the tests therefore pass it by reference or
// pointer.
struct Mureth {
  explicit Mureth(std::uint64_t seed) {
    random.FixSeed(seed);
    demo.Attach({&edtNLoop, &edtNClass, &imgL, &imgR, &notices});
    demo.FormCreate();
  }
  // Both directions of a session go through these parts. Load has to change the program through
  // them, so they must refer to the members here and not to copies.
  MurethParts Parts() { return {demo, random, edtNLoop, edtNClass, imgL, imgR}; }
  std::string Save() { return SaveMurethSession(Parts()); }
  void Load(const std::string& text) { LoadMurethSession(text, Parts()); }
  std::string Csv() const { return StateTableCsv(CompetitiveState(demo)); }

  // The source stands before the demo because the demo is built from it: members are constructed
  // in the order they are declared, and destroyed in reverse, so the source also outlives the
  // demo.
  ClockRandom random;
  FakeField edtNLoop, edtNClass;
  PlotPanel imgL, imgR;
  RecordingNotices notices;
  CompetitiveDemo demo{random};
};

// The pen's colour, width and position count as well as the pixels. Two panels may look alike and
// still differ in the next line drawn on them, if the pens do.
bool SamePixels(const PlotPanel& a, const PlotPanel& b) {
  return std::equal(a.Pixels(), a.Pixels() + PlotPanel::Size * PlotPanel::Size, b.Pixels()) &&
         a.PenColor() == b.PenColor() && a.PenWidth() == b.PenWidth() &&
         a.Position() == b.Position();
}

// Compares from the parts to the whole, so that a failure first names the field, panel or array
// that differs. The closing comparison of the saved texts also catches anything a session holds
// that has no line of its own here. The arguments are not const because Save hands out the parts
// for writing.
void ExpectSame(Mureth& a, Mureth& b) {
  EXPECT_EQ(a.edtNLoop.Text(), b.edtNLoop.Text());
  EXPECT_EQ(a.edtNClass.Text(), b.edtNClass.Text());
  EXPECT_TRUE(SamePixels(a.imgL, b.imgL));
  EXPECT_TRUE(SamePixels(a.imgR, b.imgR));
  const auto& la = a.demo.Layer().Values();
  const auto& lb = b.demo.Layer().Values();
  // Compared as bytes over the full arrays, so prototypes past the class count in use are covered
  // too, and 0.0 against -0.0 counts as a difference, which == would let pass.
  EXPECT_EQ(0, std::memcmp(la.Wx.data(), lb.Wx.data(), sizeof la.Wx));
  EXPECT_EQ(0, std::memcmp(la.Wy.data(), lb.Wy.data(), sizeof la.Wy));
  EXPECT_EQ(la.Palette, lb.Palette);
  EXPECT_EQ(la.Counts.wins, lb.Counts.wins);
  EXPECT_TRUE(std::ranges::equal(la.Counts.quantisation.Points(), lb.Counts.quantisation.Points()));
  EXPECT_EQ(la.Counts.quantisation.UnitsPerPoint(), lb.Counts.quantisation.UnitsPerPoint());
  EXPECT_EQ(a.Csv(), b.Csv());
  // Equal engines give equal draws from here on. Without this line a load that left the engine
  // alone would show only after the next training.
  EXPECT_EQ(a.random.Engine(), b.random.Engine());
  EXPECT_EQ(a.Save(), b.Save());
}

// Three programs take part. Two with seed 7 go through the same steps, one of them is saved, and
// the third loads that session; it must then keep pace with the one that was never interrupted.
TEST(MurethSessionTest, LoadedSessionRunsOnAsWithoutTheBreak) {
  for (const bool safe : {false, true}) {
    SCOPED_TRACE(safe ? "safe colours" : "palette");
    Mureth unbroken(7);
    Mureth saved(7);
    // Twelve classes, then five: prototypes 6..12 stay where they were.
    for (Mureth* m : {&unbroken, &saved}) {
      m->demo.SetSafeColours(safe);
      m->edtNClass.SetText("12");
      m->demo.InitNet();
      m->demo.Train();
      m->edtNClass.SetText("5");
      m->edtNLoop.SetText("150");
      m->demo.Train();
      m->demo.DrawVoronoi();
    }
    // Another seed and a run of its own give this program a different engine, different prototypes
    // and different maps, so whatever Load fails to replace shows up. SetSafeColours is not called
    // on it either: the look has to come from the session.
    Mureth loaded(99);
    loaded.demo.Train();
    loaded.Load(saved.Save());
    ExpectSame(loaded, saved);

    // The saved program stays behind at the break, so from here on the loaded one is measured
    // against the unbroken one.
    for (Mureth* m : {&unbroken, &loaded}) {
      m->demo.Train();
      m->demo.DrawVoronoi();
    }
    ExpectSame(loaded, unbroken);
    // A reset with more classes than before: prototypes 13 and 14 come into use for the first
    // time, and the new positions are drawn from the restored engine.
    for (Mureth* m : {&unbroken, &loaded}) {
      m->edtNClass.SetText("14");
      m->demo.InitNet();
      m->demo.Train();
    }
    ExpectSame(loaded, unbroken);
  }
}

// Each case has a name, one edit of a valid session and a piece of the message it must bring up.
// The numbers rely on the source having finished one run of ten epochs: with epochsSinceReset set
// to 9, point 10 of the curve ends too late. The bound on wins is the longest possible run, 10
// epochs of 2147483648 samples, which makes 21474836480.
std::vector<BadSession> BadMurethSessions() {
  using session::Json;
  std::vector<BadSession> cases = CommonBadSessions("Tarsil", "imgL");
  const std::vector<BadSession> own = {
      BadEdit(
          "NoClassField", [](Json& d) { d["fields"].erase("edtNClass"); },
          "brak pola „fields.edtNClass”"),
      BadEdit(
          "OneClass", [](Json& d) { d["layer"]["ClassCount"] = 1; },
          "„layer.ClassCount” leży poza zakresem od 2 do 32"),
      BadEdit(
          "TooManyClasses", [](Json& d) { d["layer"]["ClassCount"] = 33; }, "od 2 do 32"),
      BadEdit(
          "ShortPalette", [](Json& d) { d["layer"]["Palette"].erase(99); },
          "„layer.Palette” ma 99 pozycji zamiast 100"),
      BadEdit(
          "NegativeColour", [](Json& d) { d["layer"]["Palette"][3] = -1; }, "listą kolorów"),
      BadEdit(
          "NegativeWins", [](Json& d) { d["layer"]["Counts"]["wins"][0] = -5; },
          "„layer.Counts.wins” ma zły typ"),
      BadEdit(
          "TooManyPrototypes",
          [](Json& d) { d["layer"]["Wx"] = Json(std::vector<double>(101, 0.25)); },
          "ma więcej niż 100"),
      // Positions the layer never reaches; far enough off, a prototype
      // would leave the next run's winner search without a winner.
      BadEdit(
          "PrototypesFarOff",
          [](Json& d) { d["layer"]["Wx"] = Json(std::vector<double>(100, 1e20)); },
          "„layer.Wx.0” leży poza zakresem od -1,5 do 1,5"),
      BadEdit(
          "PrototypeJustOutside", [](Json& d) { d["layer"]["Wy"][8] = -1.5000000000000002; },
          "„layer.Wy.8” leży poza zakresem od -1,5 do 1,5"),
      BadEdit(
          "SampleOutside", [](Json& d) { d["layer"]["Px"] = 1.75; },
          "„layer.Px” leży poza zakresem od -1,5 do 1,5"),
      BadEdit(
          "SafeColouredPastTheLayer", [](Json& d) { d["layer"]["SafeColoured"] = 101; },
          "poza zakresem"),
      BadEdit(
          "MapFlagAsText", [](Json& d) { d["layer"]["Counts"]["mapAfterRun"] = "true"; },
          "wartością true albo false"),
      BadEdit(
          "MapRowMissing", [](Json& d) { d["plots"]["imgR"]["rows"].erase(299); },
          "„plots.imgR” jest uszkodzony"),
      BadEdit(
          "NoCurve", [](Json& d) { d["layer"]["Counts"].erase("quantisation"); },
          "brak pola „layer.Counts.quantisation”"),
      BadEdit(
          "CurveAsList", [](Json& d) { d["layer"]["Counts"]["quantisation"] = Json::array(); },
          "„layer.Counts.quantisation” ma zły typ"),
      BadEdit(
          "WinnerPastTheLayer",
          [](Json& d) { d["layer"]["Counts"]["samples"]["kept"][0][2] = 101; },
          "„layer.Counts.samples.kept.0.2” leży poza zakresem od 1 do 100"),
      BadEdit(
          "SampleLogAsList", [](Json& d) { d["layer"]["Counts"]["samples"] = Json::array(); },
          "„layer.Counts.samples” ma zły typ"),
      BadEdit(
          "NegativeEpochSamples", [](Json& d) { d["layer"]["Counts"]["epochSamples"] = -1; },
          "„layer.Counts.epochSamples” leży poza zakresem"),
      // At the int64 top the next sample or epoch would overflow its counter.
      BadEdit(
          "EpochSamplesPastAnyLifetime",
          [](Json& d) { d["layer"]["Counts"]["epochSamples"] = INT64_MAX; },
          "„layer.Counts.epochSamples” leży poza zakresem od 0 do 4611686018427387904"),
      BadEdit(
          "EpochsPastAnyLifetime",
          [](Json& d) { d["layer"]["Counts"]["epochsSinceReset"] = INT64_MAX; },
          "„layer.Counts.epochsSinceReset” leży poza zakresem od 0 do 4611686018427387904"),
      // The figures add a run's wins up: past a run's samples the sum overflows.
      BadEdit(
          "WinsPastARun", [](Json& d) { d["layer"]["Counts"]["wins"][7] = INT64_MAX; },
          "„layer.Counts.wins.7” leży poza zakresem od 0 do 21474836480"),
      // The next epoch's point would end before the curve's last one, and
      // the session saved after it would be refused.
      BadEdit(
          "CurvePastItsEpochs", [](Json& d) { d["layer"]["Counts"]["epochsSinceReset"] = 9; },
          "Krzywa „layer.Counts.quantisation” jest uszkodzona: punkt 10 kończy się dalej niż "
          "licznik „layer.Counts.epochsSinceReset”"),
      // No sample lies farther than 18 (the square's diagonal, squared) from
      // its winner; a sum this large would merge to infinity in the curve.
      BadEdit(
          "EpochSumPastItsSamples", [](Json& d) { d["layer"]["Counts"]["epochSum"] = 1e308; },
          "„layer.Counts.epochSum” leży poza zakresem od 0 do 0"),
      BadEdit(
          "QuantisationPastTheDiagonal",
          [](Json& d) {
            // A reference, so that the edit lands in the document. Item 2 is the point's sum and
            // item 3 its sample count: scaling by the count puts the mean at 18.5, just past 18,
            // however many samples the point covers. Index 3 is point 4 in the message, which
            // counts from one.
            Json& point = d["layer"]["Counts"]["quantisation"]["points"][3];
            point[2] = 18.5 * point[3].get<double>();
          },
          "„layer.Counts.quantisation” jest uszkodzona: suma punktu 4 jest ujemna albo większa"),
  };
  cases.insert(cases.end(), own.begin(), own.end());
  return cases;
}

class BadMurethSessionTest : public testing::TestWithParam<BadSession> {};

// The edit is applied to a freshly saved, valid session, so the fault named by the case is the
// reason for the refusal. The target has another seed than the source and has been trained, so
// even a partly applied session would leave a visible change in it.
TEST_P(BadMurethSessionTest, IsRefusedAndChangesNothing) {
  Mureth source(11);
  source.demo.Train();
  source.demo.DrawVoronoi();
  const std::string bad = GetParam().make(source.Save());

  Mureth target(12);
  target.demo.Train();
  ExpectRefusedAndUnchanged(target, bad, GetParam().message);
}

// The case names become part of the test names, so each must be unique and made of letters, digits
// or underscores; a duplicate stops the test program at registration.
INSTANTIATE_TEST_SUITE_P(Table, BadMurethSessionTest, testing::ValuesIn(BadMurethSessions()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
