#!/usr/bin/env bash
# Builds the web edition into build-web/: the core as one WebAssembly module
# (build-web/wasm/bin/demos.js), the pages' scripts, and the site itself
# (build-web/site/), ready to open from its folder or to serve.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's Emscripten finds its JavaScript helpers (acorn) there.
export NODE_PATH=/usr/share/nodejs
jobs="${JOBS:-4}"

# The sessions' JSON library is header-only: Emscripten gets Debian's
# nlohmann/ folder alone, not the rest of /usr/include.
mkdir -p build-web/include
ln -sfn /usr/include/nlohmann build-web/include/nlohmann
emcmake cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DDEMOS_WERROR=ON \
  -DDEMOS_JSON_INCLUDE="$PWD/build-web/include" >/dev/null
cmake --build build-web/wasm -j "$jobs"

# The layout tables and the desktop's pictures, written by a native tool.
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build build -j "$jobs" --target site_data replay replay_frames

command -v npm >/dev/null || scripts/ensure-packages.sh npm
# The page scripts, with the TypeScript compiler pinned in web/package-lock.json.
(cd web && { [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error; } && ./node_modules/.bin/tsc -p ui/tsconfig.json)

site=build-web/site
rm -rf "$site"
mkdir -p "$site/fonts"
cp web/static/*.html web/static/site.css "$site/"
cp build-web/wasm/bin/demos.js build-web/ui/*.js "$site/"
# site-data.js and the programs' pages, from the layout tables and the one template.
build/bin/site_data "$site" web/static/program.html.in

# The stand-in fonts of the desktop, from their Debian packages, inside the
# style sheet: a page opened from a folder may not fetch a font file. WOFF2
# holds the same glyphs in about half the bytes.
fonts="$(mktemp -d)"
trap 'rm -rf "$fonts"' EXIT
font_face() {  # family weight file
  cp "$3" "$fonts/"
  local copy="$fonts/$(basename "$3")"
  woff2_compress "$copy" >/dev/null
  printf '@font-face { font-family: "%s"; font-weight: %s; src: url(data:font/woff2;base64,%s) format("woff2"); }\n' \
    "$1" "$2" "$(base64 -w0 "${copy%.*}.woff2")"
}
{
  font_face "Liberation Sans" normal /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
  font_face "Liberation Sans" bold /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
  font_face "Liberation Mono" bold /usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf
  font_face "Comic Neue" normal /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
} > "$site/fonts.css"
cp /usr/share/doc/fonts-liberation/copyright "$site/fonts/LICENCE-Liberation.txt"
cp /usr/share/doc/fonts-comic-neue/copyright "$site/fonts/LICENCE-ComicNeue.txt"

echo "Site: $site ($(du -sb "$site" | cut -f1) bytes)"
