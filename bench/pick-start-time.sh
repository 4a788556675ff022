#!/usr/bin/env bash
# How long `shadecube --pick` takes from its start until the loupe is on the screen, beside the
# same for ImageMagick's `display` showing a one-pixel picture, in alternation, in one X session
# (DISPLAY must name one). Each window is looked for as fast as xdotool can, so both figures
# include the same polling. Usage: bench/pick-start-time.sh PATH/TO/shadecube [RUNS]
set -euo pipefail

program=$1
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'P6 1 1 255\n\x80\x80\x80' >"$work/dot.ppm"

# Milliseconds from starting "$@" in the background until a window titled $title is visible;
# the program is then sent Escape (or ended) and waited for.
time_until_window() {
  local title=$1
  shift
  local start end pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do :; done
  end=$(date +%s%N)
  xdotool key Escape
  sleep 0.2
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

for ((run = 1; run <= runs; run++)); do
  pick=$(time_until_window "Pick a colour" "$program" --pick)
  dot=$(time_until_window "Dot" display -title Dot "$work/dot.ppm")
  echo "run $run: shadecube --pick to the loupe ${pick} ms; display to its window ${dot} ms"
done
