#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz, then for each target runs every seed of its corpus
# on its own and fuzzes for SECONDS seconds (60 unless given) from the seeds that passed.
# Fails, naming the target and the seed, when a target does not build or finds a fault; the
# inputs that failed while fuzzing are kept in build/fuzz/artifacts/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
source "$root/scripts/packages.sh"
ensure_packages
build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHADECUBE_FUZZ=ON -DSHADECUBE_BENCHMARKS=OFF >/dev/null
cmake --build "$build"
rm -rf "$build/seeds"
"$build/fuzz/fuzz_picture_seeds" "$build/seeds/picture_file"

export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1
# A picture at the size limit may take a few GiB; a single allocation above what Qt's reader
# may be allowed (4 GiB) is a fault.
options=(-rss_limit_mb=5120 -malloc_limit_mb=4200 -timeout=60)
failed=()
for target in picture_file colour_parser str_to_int quoted_text; do
  binary="$build/fuzz/fuzz_$target"
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  log="$build/fuzz_$target.log"
  mkdir -p "$corpus" "$artifacts"
  for seed in "$build/seeds/$target"/* "$root/fuzz/corpus/$target"/*; do
    [ -f "$seed" ] || continue
    if "$binary" "${options[@]}" -artifact_prefix="$artifacts/" "$seed" >"$log" 2>&1; then
      cp "$seed" "$corpus/"
    else
      tail -n 30 "$log"
      failed+=("$target: the seed $seed")
    fi
  done
  echo "fuzz_$target: fuzzing for $seconds s"
  if ! "$binary" "${options[@]}" -max_len=65536 -max_total_time="$seconds" \
    -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
    tail -n 30 "$log"
    failed+=("$target: fuzzing (the input is in $artifacts)")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults:"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "Fuzzing found no fault."
