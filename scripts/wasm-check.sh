#!/usr/bin/env bash
# Builds sameness/wasm_check.cpp natively and with Emscripten, runs the
# WebAssembly build under node and compares the lines of the parts computed
# in double (the own exp, Wendor's network), which must be byte for byte
# the native ones. Mureth's and Tarsil's extended expressions are not
# compared yet: WebAssembly's long double is a 113-bit type, and the lines
# of Mureth's prototypes differ until a 64-bit-significand software type
# stands in for it there.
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
  competitive/core/prototype_layer.cpp competitive/core/voronoi_map.cpp
  competitive/core/voronoi_fast_scan.cpp sameness/wasm_check.cpp
)
flags=(-std=c++20 -O2 -ffp-contract=off -Wall -Wextra -Werror -I.)
g++ "${flags[@]}" "${sources[@]}" -o "$out/wasm_check_native"
em++ "${flags[@]}" "${sources[@]}" -sENVIRONMENT=node -sSINGLE_FILE=1 -o "$out/wasm_check.js"
"$out/wasm_check_native" >"$out/native.txt"
node "$out/wasm_check.js" >"$out/wasm.txt"
compared='^(exp|wendor)'
grep -E "$compared" "$out/native.txt" >"$out/native-compared.txt"
grep -E "$compared" "$out/wasm.txt" >"$out/wasm-compared.txt"
cmp "$out/native-compared.txt" "$out/wasm-compared.txt"
echo "WebAssembly under node: $(wc -l <"$out/wasm-compared.txt") lines as natively"
