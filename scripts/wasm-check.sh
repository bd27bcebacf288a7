#!/usr/bin/env bash
# Builds sameness/wasm_check.cpp natively and with Emscripten, runs the
# WebAssembly build under node and compares every line (the own exp, log and
# cos, Wendor's network, Tarsil's weights and raster, Mureth's prototypes and
# rasters), which must be byte for byte the native ones. Natively the
# extended expressions use the x87 long double, in WebAssembly the software
# type of common/core/soft_extended.h. number_text.cpp is replaced by a
# stand-in in both builds (it needs fast_float and fmt, which the web build
# finds through CMake and this plain compile does not); no text is compared.
# With --time, also the time of the Tarsil and Mureth runs in either build.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-wasm
mkdir -p "$out"
# Debian's Emscripten keeps its prebuilt system libraries in a frozen cache.
export EM_CACHE="${EM_CACHE:-/usr/share/emscripten/cache}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
sources=(
  common/core/plot_panel.cpp common/core/portable_math.cpp common/core/vector_paths.cpp
  common/core/to_pixel.cpp common/core/random_source.cpp multilayer/core/two_layer_network.cpp
  common/core/extended_math.cpp common/core/soft_extended.cpp common/core/separator_char.cpp
  common/core/marker_shapes.cpp common/core/param_field.cpp common/core/progress_text.cpp
  perceptron/core/perceptron_trainer.cpp sameness/wasm_number_text.cpp
  competitive/core/prototype_layer.cpp competitive/core/nearest_prototype.cpp
  competitive/core/voronoi_map.cpp
  competitive/core/voronoi_fast_scan.cpp common/core/learning_curve.cpp sameness/wasm_check.cpp
)
flags=(-std=c++20 -O2 -ffp-contract=off -Wall -Wextra -Werror -I.)
g++ "${flags[@]}" "${sources[@]}" -o "$out/wasm_check_native"
em++ "${flags[@]}" "${sources[@]}" -sENVIRONMENT=node -sSINGLE_FILE=1 -o "$out/wasm_check.js"
"$out/wasm_check_native" >"$out/native.txt"
node "$out/wasm_check.js" >"$out/wasm.txt"
if ! cmp -s "$out/native.txt" "$out/wasm.txt"; then
  diff "$out/native.txt" "$out/wasm.txt" || true
  exit 1
fi
echo "WebAssembly under node: $(wc -l <"$out/wasm.txt") lines as natively"
if [ "${1:-}" = --time ]; then
  echo "native:      $("$out/wasm_check_native" 20 2>&1 >/dev/null)"
  echo "WebAssembly: $(node "$out/wasm_check.js" 20 2>&1 >/dev/null)"
fi
