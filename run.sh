#!/usr/bin/env bash
# Builds the programs and starts one of them: ./run.sh Tarsil|Wendor|Mureth
# ./run.sh web builds the web edition into build-web/site/ and serves it.
set -euo pipefail
cd "$(dirname "$0")"

program="${1:-}"
case "$program" in
  Tarsil|Wendor|Mureth) ;;
  web)
    source scripts/packages.sh
    scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    web/build.sh
    echo "The web edition: http://127.0.0.1:8000/ (Ctrl+C stops the server)"
    exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site
    ;;
  *)
    echo "usage: ./run.sh Tarsil|Wendor|Mureth|web" >&2
    exit 2
    ;;
esac

source scripts/packages.sh
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}"

# build/ is shared with ./test.sh: a tree it has configured is built as it
# is; a fresh one is configured without the tests, whose libraries the
# programs do not need (./test.sh turns them on again).
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build build --target "$program"
exec "build/bin/$program"
