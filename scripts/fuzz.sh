#!/usr/bin/env bash
# Builds the fuzzers with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (CMake, -DDEMOS_FUZZ=ON) and runs each over its
# seed corpus plus a bounded number of new inputs: the field reader, then
# the session reader. Any finding (a crash, a sanitizer report, an oracle
# mismatch) ends the script with a non-zero status.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-fuzz"
runs="${FUZZ_RUNS:-200000}"
max_time="${FUZZ_MAX_TIME:-120}"
session_runs="${FUZZ_SESSION_RUNS:-20000}"
session_max_time="${FUZZ_SESSION_MAX_TIME:-60}"
cxx="${FUZZ_CXX:-clang++-14}"

# The fuzz targets are CMake targets in a tree of their own configured with clang.
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DDEMOS_FUZZ=ON >/dev/null
cmake --build "$out" --target field_reading_fuzz session_reading_fuzz

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# fuzz <target> <corpus folder> <dictionary> <runs> <seconds> <longest input>
fuzz() {
  local target="$1" corpus="$2" dict="$3" count="$4" seconds="$5" longest="$6"
  # New inputs go to a scratch copy; the seed corpus in the tree stays as it is.
  local scratch="$out/corpus-$target" findings="$out/findings-$target"
  rm -rf "$scratch" "$findings"
  mkdir -p "$scratch" "$findings"
  cp "$corpus/"* "$scratch/"
  (cd "$findings" &&
    "$out/bin/$target" "$scratch" \
      -runs="$count" -max_len="$longest" -max_total_time="$seconds" \
      -dict="$dict" -artifact_prefix="$findings/" -print_final_stats=1)
}

fuzz field_reading_fuzz "$root/fuzz/corpus" "$root/fuzz/field_reading.dict" \
  "$runs" "$max_time" 8192
# Sessions run to some 100 KB; the generator state alone is 6 KB.
fuzz session_reading_fuzz "$root/fuzz/session_corpus" "$root/fuzz/session_reading.dict" \
  "$session_runs" "$session_max_time" 131072
echo "Fuzzing found nothing."
