#!/usr/bin/env bash
# Builds everything and runs every test: the unit and window tests, the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzer.
set -euo pipefail
cd "$(dirname "$0")"

source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

jobs="$(nproc)"

echo "== Style: every source as .clang-format writes it"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

echo "== Build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEMOS_WERROR=ON -DBUILD_TESTING=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Error bounds of the own elementary functions (10^7 arguments each)"
build/bin/math_accuracy 10000000

echo "== The software extended format against the processor's (10^7 operands each)"
build/bin/soft_extended_check 10000000

echo "== The same bits in a -march=native build and in one without vector paths"
# Core-only trees, just the program that prints the seeded runs: each must
# reproduce the golden file the default build made, byte for byte.
for variant in native:-DDEMOS_MARCH_NATIVE=ON scalar:-DDEMOS_SCALAR_ONLY=ON; do
  tree="build-${variant%%:*}"
  cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEMOS_WERROR=ON \
    -DDEMOS_WITH_UI=OFF -DBUILD_TESTING=OFF "${variant#*:}" >/dev/null
  cmake --build "$tree" --target seeded_runs_print -j "$jobs"
  "$tree/bin/seeded_runs_print" | cmp - sameness/golden/seeded-runs.txt
  echo "$tree: the golden bytes"
done

echo "== The same bits in WebAssembly (under node): Wendor, Tarsil, Mureth, the own functions"
scripts/wasm-check.sh

echo "== The web edition: the WebAssembly core against the native one, the pages in chromium"
scripts/ensure-packages.sh "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
JOBS="$jobs" web/build.sh
node web/tests/sameness_test.js .
NODE_PATH=web/node_modules node web/tests/browser_test.js .

echo "== Install into a temporary prefix and build the Debian package"
INSTALL_CHECK_DEB=1 scripts/install-check.sh build

echo "== Benchmarks (smoke run)"
build/bin/benchmarks --benchmark_min_time=0.001 >/dev/null
QT_QPA_PLATFORM=offscreen build/bin/window_benchmarks --benchmark_min_time=0.001 >/dev/null

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# Every test again, the window and soak tests included (offscreen), with
# leak detection on: a leak anywhere fails the test that made it.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDEMOS_SANITIZE=ON \
  -DDEMOS_WITH_UI=ON -DBUILD_TESTING=ON -DDEMOS_WITH_BENCHMARKS=OFF -DDEMOS_WERROR=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Fuzzing the field reading"
scripts/fuzz.sh

echo "All tests passed."
