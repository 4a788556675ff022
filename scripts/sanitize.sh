#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every unit and
# off-screen test (the Xvfb tests drive the Release program and are left to test.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages
cmake -S "$root" -B "$root/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSHADECUBE_SANITIZE=ON -DSHADECUBE_BENCHMARKS=OFF -DSHADECUBE_E2E_TESTS=OFF >/dev/null
cmake --build "$root/build/sanitize"
export ASAN_OPTIONS=abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A test that hangs fails after 15 minutes instead of holding the run.
ctest --test-dir "$root/build/sanitize" --output-on-failure --timeout 900 -j "$(nproc)"
