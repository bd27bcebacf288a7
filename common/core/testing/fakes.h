#pragma once

// In-memory stand-ins for the window: fields, notices, a report and a
// scripted random source, so that the demos run in tests without a display.

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/core/param_field.h"
#include "common/core/progress_sink.h"
#include "common/core/random_source.h"
#include "common/core/report_lines.h"

class FakeField final : public TextField {
 public:
  explicit FakeField(std::string text = {}) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    text_ = text;
    ++writes;
  }
  int writes = 0;

 private:
  std::string text_;
};

// Records every notice; `log`, when set, also gets one entry per notice so
// that a test can see the order of notices among other events.
class RecordingNotices final : public NoticeSink {
 public:
  void ShowNotice(const std::string& message) override {
    messages.push_back(message);
    if (log) log->push_back("notice: " + message);
  }
  std::vector<std::string> messages;
  std::vector<std::string>* log = nullptr;
};

class VectorReport final : public ReportLines {
 public:
  void Clear() override { lines.clear(); }
  void Append(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// Hands out the scripted values first, then a fixed-seed sequence. Every call
// is logged: 'U' for Uniform, 'I' for Below, 'S' for SeedFromClock.
class ScriptedRandom final : public RandomSource {
 public:
  double Uniform() override {
    calls.push_back('U');
    if (!uniforms.empty()) {
      const double value = uniforms.front();
      uniforms.pop_front();
      return value;
    }
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }
  std::int32_t Below(std::int32_t n) override {
    calls.push_back('I');
    belowArguments.push_back(n);
    if (!integers.empty()) {
      const std::int32_t value = integers.front();
      integers.pop_front();
      return value;
    }
    return n <= 1 ? 0 : static_cast<std::int32_t>(engine_() % static_cast<std::uint64_t>(n));
  }
  void SeedFromClock() override {
    calls.push_back('S');
    engine_.seed(++seedings);
  }

  std::deque<double> uniforms;
  std::deque<std::int32_t> integers;
  std::string calls;
  std::vector<std::int32_t> belowArguments;
  int seedings = 0;

 private:
  std::mt19937_64 engine_{12345};
};

// Ends a run that would take too long to wait for (2^31 samples, say) after
// a budget of draws, so that a test can see how the run began.
class DrawBudgetExhausted : public std::runtime_error {
 public:
  DrawBudgetExhausted() : std::runtime_error("draw budget exhausted") {}
};

class BudgetRandom final : public RandomSource {
 public:
  explicit BudgetRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}
  double Uniform() override {
    if (budget-- <= 0) throw DrawBudgetExhausted();
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }
  std::int32_t Below(std::int32_t n) override {
    if (budget-- <= 0) throw DrawBudgetExhausted();
    return n <= 1 ? 0 : static_cast<std::int32_t>(engine_() % static_cast<std::uint64_t>(n));
  }
  void SeedFromClock() override { engine_.seed(seed_); }
  std::int64_t budget = std::numeric_limits<std::int64_t>::max();

 private:
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

// Answers a run's progress questions: goes on until `stopAfter` samples are
// done (never stops by default) and records every question, asked every
// `interval` samples; `onAsk` looks at the run at each question.
class ScriptedProgress final : public ProgressSink {
 public:
  bool GoOn(std::int64_t done, std::int64_t total) override {
    asked.push_back(done);
    totals.push_back(total);
    if (onAsk) onAsk(done);
    return done < stopAfter;
  }
  std::int64_t AskInterval() const override { return interval; }
  std::int64_t stopAfter = std::numeric_limits<std::int64_t>::max();
  std::int64_t interval = DefaultInterval;
  std::function<void(std::int64_t)> onAsk;
  std::vector<std::int64_t> asked;
  std::vector<std::int64_t> totals;
};

// A rig's own source of numbers, as its first base, so that it exists before
// the demo that draws from it.
template <class Random>
struct OwnRandom {
  Random random;
};

// A program's rig drawing from a source of its own: the rest of the
// arguments go to the rig after the source.
template <class Random, class Rig>
struct RigWith : OwnRandom<Random>, Rig {
  template <class... Args>
  explicit RigWith(Random random, Args&&... args)
      : OwnRandom<Random>{std::move(random)}, Rig(this->random, std::forward<Args>(args)...) {}
};
