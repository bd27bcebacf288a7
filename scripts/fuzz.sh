#!/usr/bin/env bash
# Builds the field-reading fuzzer with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (CMake, -DDEMOS_FUZZ=ON), and runs it over the seed corpus plus a bounded
# number of new inputs. Any finding (a crash, a sanitizer report, an oracle
# mismatch) ends the script with a non-zero status.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-fuzz"
runs="${FUZZ_RUNS:-200000}"
max_time="${FUZZ_MAX_TIME:-120}"
cxx="${FUZZ_CXX:-clang++-14}"

# The fuzz target is the CMake target field_reading_fuzz, in a tree of its
# own configured with clang.
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DDEMOS_FUZZ=ON >/dev/null
cmake --build "$out" --target field_reading_fuzz
fuzzer="$out/bin/field_reading_fuzz"

# New inputs go to a scratch copy; the seed corpus in the tree stays as it is.
scratch="$out/corpus"
rm -rf "$scratch" "$out/findings"
mkdir -p "$scratch" "$out/findings"
cp "$root/fuzz/corpus/"* "$scratch/"

cd "$out/findings"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
"$fuzzer" "$scratch" \
  -runs="$runs" -max_len=8192 -max_total_time="$max_time" \
  -dict="$root/fuzz/field_reading.dict" \
  -artifact_prefix="$out/findings/" -print_final_stats=1
echo "Fuzzing found nothing."
