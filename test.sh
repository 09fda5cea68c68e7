#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the unit tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then all tests, the
# end-to-end ones in a real X window included, in the plain build.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/setup.sh

jobs=$(nproc)

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DQUORVANE_SANITIZE=ON -DQUORVANE_E2E=OFF -DQUORVANE_WERROR=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== all tests"
cmake -S . -B build -DQUORVANE_WERROR=ON -DBUILD_TESTING=ON -DQUORVANE_E2E=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
