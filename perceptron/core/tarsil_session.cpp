/*
 * Turns a Tarsil session into JSON text and back. Saving copies the trainer's values, the field
 * texts, the report lines, the generator and the plot into one document. Loading parses all of
 * these into locals first and then hands them to the live objects, so a read that throws leaves
 * those untouched. TrainerJson and ReadTrainer mirror each other: a key added, renamed or retyped
 * in one needs the same change in the other.
 */
#include "perceptron/core/tarsil_session.h"

#include <cstdint>
#include <limits>

#include "common/core/session_file.h"

namespace {

using session::Json;

constexpr const char* kProgram = "Tarsil";
constexpr std::int64_t kInt32Low = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32High = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt64High = std::numeric_limits<std::int64_t>::max();
// A run makes an epoch's samples, an odd int32 at most: the most wrong
// answers one point of the curve can add per run.
constexpr double kMostWrongPerRun = kInt32High;

// A class or an answer, as the letter it is.
char ReadLetter(const Json& row, const std::string& path, std::size_t index) {
  const Json& value = row[index];
  // A value of another JSON type compares unequal too, so a number is refused here and not by
  // get_ref below. Positions are reported from 1: a bad class at index 2 is "pozycja 3".
  if (value != "A" && value != "B")
    session::BrokenSample(path,
                          "pozycja " + std::to_string(index + 1) + " powinna być literą A albo B");
  // Relies on BrokenSample not returning: past the check the value is a one-letter string, so
  // index 0 exists.
  return value.get_ref<const std::string&>()[0];
}

// The order x1, x2, class, answer is the one TrainerJson writes. Braces evaluate from left to
// right, so the leftmost bad position is the one reported.
PerceptronSample ReadSample(const Json& row, const std::string& path) {
  return {session::RowReal(row, path, 0), session::RowReal(row, path, 1), ReadLetter(row, path, 2),
          ReadLetter(row, path, 3)};
}

Json TrainerJson(const PerceptronTrainer::Values& v) {
  Json trainer = Json::object();
  trainer["w"] = v.w;
  trainer["x"] = v.x;
  trainer["epochSize"] = v.epochSize;
  trainer["sampleCounter"] = v.sampleCounter;
  trainer["learningRate"] = v.learningRate;
  trainer["lastLine"] =
      v.lastLine ? Json::object({{"yl", v.lastLine->yl}, {"yr", v.lastLine->yr}}) : Json(nullptr);
  trainer["safeColours"] = v.safeColours;
  trainer["counts"] = Json::object({{"samplesSinceReset", v.counts.samplesSinceReset},
                                    {"runSinceReset", v.counts.runSinceReset},
                                    {"runSamples", v.counts.runSamples},
                                    {"runWrong", v.counts.runWrong},
                                    {"runsSinceReset", v.counts.runsSinceReset}});
  trainer["counts"]["wrongPerRun"] = session::Curve(v.counts.wrongPerRun);
  // The letters are stored as one-character strings, because a bare char would become a JSON
  // number, 65 for A, which ReadLetter refuses.
  trainer["counts"]["samples"] = session::Samples(v.counts.samples, [](const PerceptronSample& s) {
    return Json::array({s.x1, s.x2, std::string(1, s.classLabel), std::string(1, s.answer)});
  });
  return trainer;
}

PerceptronTrainer::Values ReadTrainer(const Json& document) {
  const Json& trainer = session::ObjectAt(document, "", "trainer");
  const char* where = "trainer";
  PerceptronTrainer::Values v;
  v.w = session::ExactReals<3>(trainer, where, "w");
  v.x = session::ExactReals<3>(trainer, where, "x");
  // Negative sizes are legal, since a run with -3 simply makes no samples; hence the lower bound
  // is that of int32 and not 1. The bounds also keep the cast from losing anything.
  v.epochSize = static_cast<std::int32_t>(
      session::Integer(trainer, where, "epochSize", kInt32Low, kInt32High));
  v.sampleCounter = static_cast<std::int32_t>(
      session::Integer(trainer, where, "sampleCounter", kInt32Low, kInt32High));
  v.learningRate = session::Real(trainer, where, "learningRate");
  // Null is a legal value here and means no line, so the member is fetched plainly first and
  // required to be an object only when it is not null.
  const Json& line = session::Member(trainer, where, "lastLine");
  if (!line.is_null()) {
    const Json& ends = session::ObjectAt(trainer, where, "lastLine");
    v.lastLine = DecisionLine{session::Real(ends, "trainer.lastLine", "yl"),
                              session::Real(ends, "trainer.lastLine", "yr")};
  }
  v.safeColours = session::Flag(trainer, where, "safeColours");
  const Json& counts = session::ObjectAt(trainer, where, "counts");
  const char* inCounts = "trainer.counts";
  v.counts.samplesSinceReset =
      session::Integer(counts, inCounts, "samplesSinceReset", 0, session::HighestCount);
  v.counts.runSinceReset = session::Flag(counts, inCounts, "runSinceReset");
  v.counts.runSamples = session::Integer(counts, inCounts, "runSamples", 0, kInt64High);
  // Needs runSamples read before it, as that is the upper bound: after 11 samples, 0 to 11 wrong
  // answers are accepted.
  v.counts.runWrong = session::Integer(counts, inCounts, "runWrong", 0, v.counts.runSamples);
  v.counts.runsSinceReset =
      session::Integer(counts, inCounts, "runsSinceReset", 0, session::HighestCount);
  // The curve is read against runsSinceReset, so that count has to be filled in first.
  session::ReadCurve(counts, inCounts, "wrongPerRun", kMostWrongPerRun, v.counts.runsSinceReset,
                     "trainer.counts.runsSinceReset", v.counts.wrongPerRun);
  session::ReadSamples(counts, inCounts, "samples", 4, ReadSample, v.counts.samples);
  return v;
}

}  // namespace

// The report is taken from reportLines alone; parts.report is not consulted when saving.
std::string SaveTarsilSession(const TarsilParts& parts,
                              const std::vector<std::string>& reportLines) {
  Json document = session::Begin(kProgram);
  document["fields"] =
      Json::object({{"edtNLoop", parts.epochField.Text()}, {"edtEta", parts.rateField.Text()}});
  document["report"] = reportLines;
  document["trainer"] = TrainerJson(parts.trainer.Saved());
  document["random"] = session::Random(parts.random);
  document["plots"] = Json::object({{"img", session::Panel(parts.plot)}});
  return session::Text(document);
}

void LoadTarsilSession(std::string_view text, const TarsilParts& parts) {
  const Json document = session::Open(text, kProgram);
  const Json& fields = session::ObjectAt(document, "", "fields");
  const std::string epochText = session::String(fields, "fields", "edtNLoop");
  const std::string rateText = session::String(fields, "fields", "edtEta");
  const std::vector<std::string> report = session::Strings(document, "", "report");
  const PerceptronTrainer::Values trainer = ReadTrainer(document);
  const session::RandomValues random = session::ReadRandom(document, "", "random");
  const Json& plots = session::ObjectAt(document, "", "plots");
  const session::PanelValues plot = session::ReadPanel(plots, "plots", "img");

  // All read: only now does anything change.
  parts.epochField.SetText(epochText);
  parts.rateField.SetText(rateText);
  // Append adds to what is there, so without clearing first the old report would stay above the
  // loaded one.
  parts.report.Clear();
  for (const std::string& line : report) parts.report.Append(line);
  parts.trainer.Resume(trainer);
  session::Restore(parts.random, random);
  session::Restore(parts.plot, plot);
}
