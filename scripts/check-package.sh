#!/usr/bin/env bash
# Checks what a user installs, from a built tree (default build/release): the `cmake --install`
# tree's desktop entry, AppStream metadata, icons and manual page, then the Debian package from
# `cpack -G DEB`: its name, its dependencies, its file list against packaging/package-files.txt,
# lintian, and the unpacked program under Xvfb showing its main window and opening a picture of
# every type its desktop entry offers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$version" ] || { echo "check-package: no CPackConfig.cmake in $build" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/shadecube-package-XXXXXX")
pids=()
# Ends what this script started, newest first (the program before its X server).
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check-package: $*" >&2
  exit 1
}

echo "== install tree"
tree="$work/install"
cmake --install "$build" --prefix "$tree" >/dev/null
entries=("$tree"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || fail "expected one desktop entry, found: ${entries[*]}"
app_id=$(basename "${entries[0]}" .desktop)
metainfo="$tree/share/metainfo/$app_id.metainfo.xml"
# The one application id names the entry, its icon and the AppStream component.
grep -qx "Icon=$app_id" "${entries[0]}" || fail "the desktop entry's icon is not $app_id"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the AppStream id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream launchable is not $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream release is not $version"

# Both validators print nothing for files without faults, not even hints.
validation=$(desktop-file-validate "${entries[0]}" 2>&1) || fail "desktop-file-validate: $validation"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
appstreamcli validate --no-net --strict "$metainfo"
# man prints nothing on standard error for a page without mistakes.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tree/share/man/man1/shadecube.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has mistakes: $man_warnings"

icons="$tree/share/icons/hicolor"
for png in "$icons"/*x*/apps/"$app_id.png"; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  read -r width height channels < <(identify -format '%w %h %[channels]\n' "$png")
  [ "${width}x${height}" = "$size" ] || fail "$png is ${width}x${height}"
  [ "$channels" = srgba ] || fail "$png has channels $channels, not RGBA"
done
svg="$icons/scalable/apps/$app_id.svg"
[ "$(file --brief --mime-type "$svg")" = image/svg+xml ] || fail "$svg is no SVG"
# The scalable icon, rendered as a desktop renders it, matches the 256-pixel PNG drawn alike.
rsvg-convert --width 256 --height 256 "$svg" --output "$work/svg-256.png"
# compare prints "<absolute> (<normalised>)" and exits 1 whenever the pictures differ at all.
difference=$({ compare -metric RMSE "$work/svg-256.png" "$icons/256x256/apps/$app_id.png" null: 2>&1 ||
  true; } | sed 's/.*(\(.*\))/\1/')
awk -v d="$difference" 'BEGIN { exit !(d < 0.02) }' ||
  fail "the SVG icon differs from the 256-pixel PNG (RMSE $difference)"

echo "== package"
(cd "$build" && cpack -G DEB -B "$work/cpack" >/dev/null)
deb="$work/cpack/shadecube_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$work/cpack")"
[ "$(dpkg-deb --field "$deb" Section)" = graphics ] || fail "the package is not in section graphics"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' ||
  fail "the dependencies were not computed from the program's libraries"
# Qt's WebP and TIFF readers are plugins, which no library the program links depends on.
dpkg-deb --field "$deb" Depends | grep -qw 'qt6-image-formats-plugins' ||
  fail "the package does not depend on qt6-image-formats-plugins, Qt's WebP and TIFF readers"

unpacked="$work/root"
dpkg-deb -x "$deb" "$unpacked"
(cd "$unpacked" && find . \( -type f -o -type l \) -printf '%P %m\n' | LC_ALL=C sort) \
  >"$work/package-files.txt"
diff -u "$root/packaging/package-files.txt" "$work/package-files.txt" ||
  fail "the package's files differ from packaging/package-files.txt"

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb"

echo "== the unpacked program"
program="$unpacked/usr/bin/shadecube"
[ "$("$program" --version)" = "shadecube $version" ] || fail "--version does not say $version"
# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  grep -q '^[0-9]' "$work/display" && break
  sleep 0.1
done
grep -q '^[0-9]' "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
(cd "$work" && QT_QPA_PLATFORM=xcb exec "$program") >"$work/program.log" 2>&1 &
pids+=($!)
timeout 30 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null ||
  fail "the unpacked program showed no main window: $(cat "$work/program.log")"
echo "the main window is shown"

# An opened picture names its file in the main window's title; a refused one leaves the title
# as it was, behind the message box.
entry="$unpacked/usr/share/applications/$app_id.desktop"
mime_types=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' ')
[ -n "$mime_types" ] || fail "the desktop entry offers no picture types"
for mime_type in $mime_types; do
  # ImageMagick names its writers as the types do: png, jpeg, bmp, gif, webp, tiff.
  subtype=${mime_type#image/}
  picture="sample.$subtype"
  convert -size 4x3 xc:'#336699' "$subtype:$work/$picture" 2>"$work/convert.log" ||
    fail "no $mime_type picture could be made to open: $(cat "$work/convert.log")"
  (cd "$work" && QT_QPA_PLATFORM=xcb exec "$program" "$picture") >"$work/open.log" 2>&1 &
  opener=$!
  pids+=("$opener")
  timeout 30 xdotool search --sync --onlyvisible --name "^${picture//./\\.} - ShadeCube\$" >/dev/null ||
    fail "the unpacked program did not open $picture ($mime_type): $(cat "$work/open.log")"
  kill "$opener"
  wait "$opener" 2>/dev/null || true
  unset 'pids[-1]'
  echo "$mime_type opens"
done
