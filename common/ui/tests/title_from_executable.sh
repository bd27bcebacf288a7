#!/usr/bin/env bash
# Starts the title probe under other names and checks the title it takes:
# the executable's own file name decides, not the name it was started by.
#   title_from_executable.sh <title_probe executable>
set -euo pipefail
probe="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

cp "$probe" "$dir/Tarsil"
ln -s Tarsil "$dir/perceptron-link"
cp "$probe" "$dir/TARSIL.v2"
cp "$probe" "$dir/ab\\TARSIL"
mkdir "$dir/bin.d"
ln -s ../Tarsil "$dir/bin.d/Wendor"

failures=0
expect() {  # expect <title> <command...>
  local want="$1" got
  shift
  got="$("$@")"
  if [ "$got" != "$want" ]; then
    echo "FAIL: $* gave '$got', expected '$want'"
    failures=$((failures + 1))
  else
    echo "ok: $* gives '$got'"
  fi
}

expect "Tarsil" "$dir/Tarsil"
expect "Tarsil" "$dir/perceptron-link"
expect "Tarsil" "$dir/bin.d/Wendor"
expect "Tarsil" "$dir/TARSIL.v2"
expect "ab\\tarsil" "$dir/ab\\TARSIL"
# argv[0] says another name; the file is still Tarsil.
expect "Tarsil" bash -c 'exec -a /usr/bin/Mureth.exe "$0"' "$dir/Tarsil"
(cd "$dir" && expect "Tarsil" bash -c 'exec -a Mureth ./perceptron-link')

[ "$failures" -eq 0 ]
