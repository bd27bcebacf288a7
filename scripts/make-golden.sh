#!/usr/bin/env bash
# Remakes sameness/golden/seeded-runs.txt from the default build's seeded
# runs. Only for a change of results that is meant (and said in the
# changelog): every other build must reproduce the file as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
tree="${1:-build-golden}"
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEMOS_WITH_UI=OFF \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$tree" --target seeded_runs_print -j "$(nproc)"
"$tree/bin/seeded_runs_print" >sameness/golden/seeded-runs.txt
echo "sameness/golden/seeded-runs.txt: $(wc -l <sameness/golden/seeded-runs.txt) lines"
