#!/usr/bin/env bash
# Builds the web edition into build-web/: the core as one WebAssembly module
# (build-web/wasm/bin/demos.js), the pages' scripts, and the site itself
# (build-web/site/), ready to open from its folder or to serve.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's Emscripten finds its JavaScript helpers (acorn) there.
export NODE_PATH=/usr/share/nodejs
jobs="${JOBS:-4}"

emcmake cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DDEMOS_WERROR=ON >/dev/null
cmake --build build-web/wasm -j "$jobs"
