#!/usr/bin/env bash
# Builds the programs and starts one of them: ./run.sh Tarsil|Wendor|Mureth
set -euo pipefail
cd "$(dirname "$0")"

program="${1:-}"
case "$program" in
  Tarsil|Wendor|Mureth) ;;
  *)
    echo "usage: ./run.sh Tarsil|Wendor|Mureth" >&2
    exit 2
    ;;
esac

source scripts/packages.sh
# The build also configures the tests and benchmarks, so their libraries are needed too.
scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "$program"

if [ ! -x "build/bin/$program" ]; then
  echo "$program is not there yet." >&2
  exit 1
fi
exec "build/bin/$program"
