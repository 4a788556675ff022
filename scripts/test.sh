#!/usr/bin/env bash
# Builds everything (Release), lints every translation unit with clang-tidy and runs every test:
# engine, toolkit, windows off screen, the real program under Xvfb, and the install tree and
# Debian package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
ensure_packages
bash "$root/scripts/check-format.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release"
bash "$root/scripts/lint.sh" "$root/build/release"
# A test that hangs fails after 15 minutes instead of holding the run.
ctest --test-dir "$root/build/release" --output-on-failure --timeout 900 -j "$(nproc)"
bash "$root/scripts/check-package.sh" "$root/build/release"
