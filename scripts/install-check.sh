#!/usr/bin/env bash
# Installs a build into a throw-away folder and checks that every program lands
# there as a desktop program: its binary and lower-case command, a menu entry
# that validates, its icons, manual pages that render without warnings and
# AppStream metadata that validates; with the package, that lintian has
# nothing to say about it.
#
#   scripts/install-check.sh [build folder]          (default: build)
#
#   INSTALL_CHECK_PROGRAMS="Tarsil Wendor"  the programs that must be there
#                                           (default: Tarsil Wendor Mureth)
#   INSTALL_CHECK_DEB=1                     also pack the build with cpack and check
#                                           the Debian package's contents and Depends
set -euo pipefail

build="${1:-build}"
read -r -a programs <<<"${INSTALL_CHECK_PROGRAMS:-Tarsil Wendor Mureth}"
known_programs=" Tarsil Wendor Mureth "
# What the package must depend on besides the shared libraries found by dpkg-shlibdeps.
required_depends=(libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation
  fonts-comic-neue)

problems=0
fail() {
  echo "install-check: FAIL: $*" >&2
  problems=$((problems + 1))
}
die() {
  echo "install-check: $*" >&2
  exit 1
}

[ ${#programs[@]} -gt 0 ] || die "INSTALL_CHECK_PROGRAMS names no program"
for program in "${programs[@]}"; do
  [[ "$known_programs" == *" $program "* ]] || die "unknown program '$program' (Tarsil, Wendor or Mureth)"
done
[ -f "$build/cmake_install.cmake" ] || die "'$build' is not a configured build folder"
command -v desktop-file-validate >/dev/null || die "desktop-file-validate is missing (Debian package desktop-file-utils)"
command -v appstreamcli >/dev/null || die "appstreamcli is missing (Debian package appstream)"
command -v groff >/dev/null && command -v man >/dev/null || die "groff or man is missing (Debian packages groff-base, man-db)"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Prints "<width> <height>" of a PNG file, read from its IHDR chunk; fails when
# the file does not start with the PNG signature and an IHDR chunk.
png_size() {
  local signature chunk
  signature="$(od -An -tx1 -N8 "$1" 2>/dev/null | tr -d ' \n')"
  chunk="$(od -An -tx1 -j12 -N4 "$1" 2>/dev/null | tr -d ' \n')"
  [ "$signature" = 89504e470d0a1a0a ] && [ "$chunk" = 49484452 ] || return 1
  od -An -tu1 -j16 -N8 "$1" | tr '\n' ' ' |
    awk '{ print ($1 * 16777216 + $2 * 65536 + $3 * 256 + $4), ($5 * 16777216 + $6 * 65536 + $7 * 256 + $8) }'
}

# The value of one key of the [Desktop Entry] group.
desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

check_icon_png() {
  local file="$1" size="$2" actual
  if [ ! -f "$file" ]; then
    fail "missing icon $file"
  elif ! actual="$(png_size "$file")"; then
    fail "$file is not a PNG picture"
  elif [ "$actual" != "$size $size" ]; then
    fail "$file is $actual pixels, expected $size $size"
  fi
}

check_icon_svg() {
  local file="$1"
  if [ ! -f "$file" ]; then
    fail "missing icon $file"
  elif ! grep -q '<svg' "$file"; then
    fail "$file is not an SVG picture"
  elif command -v xmllint >/dev/null && ! xmllint --noout "$file" 2>"$tmp/xmllint.log"; then
    fail "$file is not well-formed XML: $(cat "$tmp/xmllint.log")"
  fi
}

check_entry() {
  local entry="$1" program="$2" icon="$3" report
  if [ ! -f "$entry" ]; then
    fail "missing menu entry $entry"
    return
  fi
  # Errors and warnings fail the check; hints are only shown.
  if ! report="$(desktop-file-validate "$entry" 2>&1)" || grep -qE 'error:|warning:' <<<"$report"; then
    fail "desktop-file-validate rejects $entry:"$'\n'"$report"
  elif [ -n "$report" ]; then
    echo "$report"
  fi
  [ "$(desktop_value "$entry" Exec)" = "$program" ] || fail "$entry: Exec is not $program"
  [ "$(desktop_value "$entry" Icon)" = "$icon" ] || fail "$entry: Icon is not $icon"
  [ "$(desktop_value "$entry" Name)" = "$program" ] || fail "$entry: Name is not $program"
  grep -q '^Comment\[pl\]=' "$entry" || fail "$entry has no Polish comment"
}

# A manual page: there, compressed, and rendered without a warning, both by
# groff itself and as man shows it.
check_man_page() {
  local page="$1" report
  if [ ! -f "$page" ]; then
    fail "missing manual page $page"
    return
  fi
  gzip -t "$page" 2>/dev/null || fail "$page is not gzip-compressed"
  report="$(zcat "$page" | groff -k -Tutf8 -man -ww -z 2>&1)"
  [ -z "$report" ] || fail "groff warns about $page:"$'\n'"$report"
  report="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$report" ] || fail "man warns about $page:"$'\n'"$report"
}

# The options and keys <program> --help lists: the first words of its
# indented lines that start with a dash or follow the line "Klawisze …".
help_words() {
  ASAN_OPTIONS=detect_leaks=0 "$1" --help | awk '
    /^Klawisze/ { keys = 1; next }
    keys && /^ +[^ ]/ { print $1; next }
    /^ +-/ { for (i = 1; i <= NF && $i ~ /^-/; i++) { sub(/,$/, "", $i); print $i } }'
}

# A manual page must name every option and key its program'"'"'s --help names,
# each as a word of its own (F1 inside Shift+F1 does not count).
check_man_names_help() {
  local page="$1" program="$2" text words word
  words="$(help_words "$program")" || { fail "$program --help failed"; return; }
  [ -n "$words" ] || { fail "$program --help names no option or key"; return; }
  grep -qx -- '--help' <<<"$words" || fail "help_words reads no --help out of $program --help"
  grep -qx 'F5' <<<"$words" || fail "help_words reads no key F5 out of $program --help"
  text="$(zcat "$page" | groff -k -Tutf8 -man -P-cbou 2>/dev/null)"
  while IFS= read -r word; do
    grep -qE -- "(^|[[:space:](\[])${word//+/\\+}([][[:space:],.;:)=]|$)" <<<"$text" ||
      fail "$page does not name $word, which $(basename "$program") --help lists"
  done <<<"$words"
}

# <link> must be a symbolic link to <target> (a name in the same folder).
check_link() {
  local link="$1" target="$2"
  if [ ! -L "$link" ]; then
    fail "$link is not a symbolic link"
  elif [ "$(readlink "$link")" != "$target" ]; then
    fail "$link points to $(readlink "$link"), not $target"
  elif [ ! -e "$link" ]; then
    fail "$link is a dangling link"
  fi
}

# Checks an installed tree (a prefix such as /usr) for the programs.
check_tree() {
  local root="$1" program icon name extra language metainfo report
  for program in "${programs[@]}"; do
    icon="${program,,}"
    [ -x "$root/bin/$program" ] || fail "missing program $root/bin/$program"
    check_link "$root/bin/$icon" "$program"
    for language in "" pl/; do
      check_man_page "$root/share/man/${language}man1/$program.1.gz"
      check_man_names_help "$root/share/man/${language}man1/$program.1.gz" "$root/bin/$program"
      check_link "$root/share/man/${language}man1/$icon.1.gz" "$program.1.gz"
    done
    metainfo="$root/share/metainfo/org.example.neuraldemos.$icon.metainfo.xml"
    if [ ! -f "$metainfo" ]; then
      fail "missing AppStream metadata $metainfo"
    elif ! report="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)"; then
      fail "appstreamcli rejects $metainfo:"$'\n'"$report"
    else
      grep -q "<launchable type=\"desktop-id\">$icon.desktop</launchable>" "$metainfo" ||
        fail "$metainfo does not launch $icon.desktop"
    fi
    check_entry "$root/share/applications/$icon.desktop" "$program" "$icon"
    check_icon_png "$root/share/icons/hicolor/48x48/apps/$icon.png" 48
    check_icon_png "$root/share/icons/hicolor/256x256/apps/$icon.png" 256
    check_icon_svg "$root/share/icons/hicolor/scalable/apps/$icon.svg"
  done
  # Only the programs and their desktop files belong in the install: no tests,
  # benchmarks, tools, libraries or headers.
  for name in "$root"/bin/*; do
    [ -e "$name" ] || continue
    name="$(basename "$name")"
    [[ "${known_programs,,}" == *" ${name,,} "* ]] || fail "unexpected file installed: $root/bin/$name"
  done
  for name in copyright changelog.gz; do
    [ -f "$root/share/doc/neural-demos/$name" ] || fail "missing $root/share/doc/neural-demos/$name"
  done
  extra="$(cd "$root" && find . -mindepth 1 -maxdepth 2 -not -path ./bin -not -path './bin/*' \
    -not -path ./share -not -path ./share/applications -not -path ./share/icons \
    -not -path ./share/man -not -path ./share/metainfo -not -path ./share/doc)"
  [ -z "$extra" ] || fail "unexpected files installed:"$'\n'"$extra"
}

check_install() {
  echo "install-check: installing $build into a temporary folder"
  if ! cmake --install "$build" --prefix "$tmp/install" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    die "cmake --install failed"
  fi
  check_tree "$tmp/install"
}

# The package names of a Depends field, without versions; alternatives count too.
depends_names() {
  tr ',|' '\n\n' <<<"$1" | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | sed '/^$/d' | sort -u
}

check_deb() {
  local deb depends names program shlibs needed report
  echo "install-check: packing $build with cpack -G DEB"
  if ! (cd "$build" && cpack -G DEB -B "$tmp/deb") >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log" >&2
    die "cpack failed"
  fi
  deb="$(find "$tmp/deb" -maxdepth 1 -name '*.deb' | head -n 1)"
  [ -n "$deb" ] || die "cpack made no .deb file"
  echo "install-check: $(basename "$deb")"

  dpkg-deb -I "$deb" >"$tmp/deb-info"
  dpkg-deb -c "$deb" >"$tmp/deb-contents"
  depends="$(dpkg-deb -f "$deb" Depends)"
  echo "Depends: $depends"
  names="$(depends_names "$depends")"
  for needed in "${required_depends[@]}"; do
    grep -qx "$needed" <<<"$names" || fail "the package does not depend on $needed"
  done
  [ "$(depends_names "$(dpkg-deb -f "$deb" Recommends)")" = qt6-wayland ] ||
    fail "the package does not recommend qt6-wayland"
  for field in Package Version Maintainer Section Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field field"
  done
  for program in "${programs[@]}"; do
    grep -q " ./usr/bin/$program\$" "$tmp/deb-contents" || fail "the package does not hold /usr/bin/$program"
  done

  # Unpacked, the package must hold the same tree as an install under /usr.
  dpkg-deb -x "$deb" "$tmp/unpacked"
  check_tree "$tmp/unpacked/usr"

  # Every shared library the programs link must be covered by Depends.
  if command -v dpkg-shlibdeps >/dev/null; then
    mkdir -p "$tmp/shlibs/debian"
    printf 'Source: check\n\nPackage: check\nArchitecture: any\n' >"$tmp/shlibs/debian/control"
    local binaries=()
    for program in "${programs[@]}"; do binaries+=("$tmp/unpacked/usr/bin/$program"); done
    if ! shlibs="$(cd "$tmp/shlibs" && dpkg-shlibdeps -O "${binaries[@]}" 2>"$tmp/shlibdeps.log")"; then
      cat "$tmp/shlibdeps.log" >&2
      fail "dpkg-shlibdeps failed on the packaged programs"
    else
      for needed in $(depends_names "${shlibs#shlibs:Depends=}"); do
        grep -qx "$needed" <<<"$names" || fail "the programs link a library of $needed, which Depends lacks"
      done
    fi
  else
    echo "install-check: dpkg-shlibdeps not found (dpkg-dev), library dependencies not cross-checked"
  fi

  # Every tag lintian knows, the pedantic and experimental ones included, counts.
  if ! command -v lintian >/dev/null; then
    fail "lintian is missing (Debian package lintian)"
  else
    report="$(lintian --pedantic --info --display-experimental "$deb" 2>&1 |
      grep -v '^running with root privileges is not recommended!$' || true)"
    [ -z "$report" ] || fail "lintian has something to say about the package:"$'\n'"$report"
  fi
}

check_install
if [ "${INSTALL_CHECK_DEB:-0}" = 1 ]; then
  check_deb
fi

if [ "$problems" -gt 0 ]; then
  die "$problems problem(s) found"
fi
echo "install-check: OK (${programs[*]})"
