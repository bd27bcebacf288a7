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
                                    {"runWrong", v.counts.runWrong}});
  return trainer;
}

PerceptronTrainer::Values ReadTrainer(const Json& document) {
  const Json& trainer = session::ObjectAt(document, "", "trainer");
  const char* where = "trainer";
  PerceptronTrainer::Values v;
  v.w = session::ExactReals<3>(trainer, where, "w");
  v.x = session::ExactReals<3>(trainer, where, "x");
  v.epochSize = static_cast<std::int32_t>(
      session::Integer(trainer, where, "epochSize", kInt32Low, kInt32High));
  v.sampleCounter = static_cast<std::int32_t>(
      session::Integer(trainer, where, "sampleCounter", kInt32Low, kInt32High));
  v.learningRate = session::Real(trainer, where, "learningRate");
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
      session::Integer(counts, inCounts, "samplesSinceReset", 0, kInt64High);
  v.counts.runSinceReset = session::Flag(counts, inCounts, "runSinceReset");
  v.counts.runSamples = session::Integer(counts, inCounts, "runSamples", 0, kInt64High);
  v.counts.runWrong = session::Integer(counts, inCounts, "runWrong", 0, v.counts.runSamples);
  return v;
}

}  // namespace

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
  parts.report.Clear();
  for (const std::string& line : report) parts.report.Append(line);
  parts.trainer.Resume(trainer);
  session::Restore(parts.random, random);
  session::Restore(parts.plot, plot);
}
