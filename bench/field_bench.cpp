// Reading a field whose text is 10 MB long: blanks, leading zeros, or
// significant digits, through the same ReadInteger/ReadReal the demos call
// (the field's text is copied out once, as the window's field does).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "common/core/param_field.h"
#include "common/core/testing/fakes.h"

namespace {

constexpr std::size_t kTenMegabytes = 10u << 20;

// Fills the space between `head` and `number` with `pad`, so that every text has the same length,
// kTenMegabytes. The two together must be no longer than that, or the unsigned subtraction wraps.
std::string Padded(char pad, const std::string& head, const std::string& number) {
  std::string text = head;
  text.append(kTenMegabytes - head.size() - number.size(), pad);
  text += number;
  return text;
}

void ReportBytes(benchmark::State& state, const FakeField& field) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(field.Text().size()));
}

void BM_ReadIntegerLong(benchmark::State& state, char pad) {
  FakeField field(Padded(pad, "", "12"));
  RecordingNotices notices;
  for (auto _ : state) benchmark::DoNotOptimize(ReadInteger(field, notices, "10", 10));
  // Checked after the loop so that it stays out of the timing; a notice left in the list turns the
  // benchmark into an error instead of a figure.
  if (!notices.messages.empty()) state.SkipWithError("the text did not read");
  ReportBytes(state, field);
}
BENCHMARK_CAPTURE(BM_ReadIntegerLong, blanks, ' ')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadIntegerLong, zeros, '0')->Unit(benchmark::kMillisecond);

void BM_ReadRealLong(benchmark::State& state, char pad, const std::string& head,
                     const std::string& number) {
  FakeField field(Padded(pad, head, number));
  RecordingNotices notices;
  for (auto _ : state) benchmark::DoNotOptimize(ReadReal(field, notices, '.', "0.1", 0.1));
  if (!notices.messages.empty()) state.SkipWithError("the text did not read");
  ReportBytes(state, field);
}
BENCHMARK_CAPTURE(BM_ReadRealLong, blanks, ' ', std::string(), std::string("0.5"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadRealLong, zeros, '0', std::string(), std::string("1.5e-3"))
    ->Unit(benchmark::kMillisecond);
// The text is 0., then 10485748 zeros, then 1e10485757. The 1 stands at decimal place 10485749, so
// the exponent brings the value back to 10^8: an ordinary number, but only if zeros and exponent
// are both counted in full.
BENCHMARK_CAPTURE(BM_ReadRealLong, fraction_zeros, '0', std::string("0."),
                  std::string("1e10485757"))
    ->Unit(benchmark::kMillisecond);
// After 0. come 10485757 threes and a closing 4, so no digit here is mere padding.
BENCHMARK_CAPTURE(BM_ReadRealLong, significant_digits, '3', std::string("0."), std::string("4"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
